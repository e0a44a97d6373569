#include "levels/piece_tray.h"

#include "levels/storyboard.h"

namespace levels {

void PieceTrayGame::openTray(const std::string& name) {
    loadPopUp(name);
    lockInputFor(kOpeningTime);
    for (const Node* piece : ui(kTray)->children()) targetOf(piece)->setVisible(false);
}

Node* PieceTrayGame::targetOf(const Node* piece) const {
    return ui(numbered(targetPrefix_, piece->tag()));
}

bool PieceTrayGame::areAllFitted() const {
    return placedCount_ == ui(kTray)->childCount();
}

void PieceTrayGame::onPress(const Touch& touch) {
    for (Node* piece : ui(kTray)->children()) {
        if (!grabs(piece, touch.location)) continue;
        pickUp(piece, touch, {}, dragPicture(piece));
        effects().playShanShuo(targetOf(piece));
        onPieceTaken(piece);
        return;
    }
}

void PieceTrayGame::onDragMoved(Node* piece, Vec2 finger) {
    Node* target = targetOf(piece);
    if (!getIsClickNode(target, finger)) return;
    ++placedCount_;
    settle(target, kActive);
    retireDraggedTool();
    onPieceFitted(piece, target);
}

void PieceTrayGame::onDragReleased(Node* piece) {
    if (piece->opacity() == kSpent) return;
    Node* target = targetOf(piece);
    target->stopAllActions();
    target->run(sequence(fadeOut(kFlyBackTime), hide()));
    lockInputFor(kFlyBackTime);
}

}  // namespace levels
