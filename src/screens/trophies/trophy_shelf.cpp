/*
 * Shows the won trophies and the outlines of the others, matching the layout's nodes to records by
 * tag. onRun restores the stored places; after that a drag picks a trophy up, moves it along and
 * stores where it is dropped. The click node is the trophy in hand, and the move and end handlers
 * count on a begin that returned true having set it.
 */
#include "screens/trophies/trophy_shelf.h"

#include "kit/effects/par_manager.h"
#include "kit/hints/head_manager.h"
#include "screens/trophies/trophy_manager.h"

using namespace engine;
using namespace frame;

namespace screens {
namespace {

constexpr const char* kTrophy = "jiangbei";
constexpr const char* kOutline = "jiangbeihui";
constexpr int kHintedTrophy = 1;
constexpr int kHeldZ = 100;
constexpr int kDroppedZ = 1;

TROPHY_TYPE recordOf(const Node* node) {
    return TrophyManager::getInstance()->getTrophy(node->tag());
}

void storePlace(const Node* trophy) {
    TrophyManager::getInstance()->changeTrophyPosition(trophy->tag(), static_cast<int>(trophy->x()),
                                                       static_cast<int>(trophy->y()));
}

void putInPlace(Node* trophy) {
    const TROPHY_TYPE record = recordOf(trophy);
    // Only both at 0 counts as unplaced: (0, 40) is a stored place.
    if (record.x != 0 || record.y != 0) {
        return trophy->setPosition({static_cast<float>(record.x), static_cast<float>(record.y)});
    }
    // The place from the layout is stored right after this, so unless that is (0, 0) the next
    // visit takes the branch above and asks for no hint.
    if (record.id == kHintedTrophy) kit::hands().addMoveHead(trophy, windowCenter());
    storePlace(trophy);
}

}  // namespace

void TrophyView::onRun() {
    loadBackground("6_bj.csb");
    loadUI("6.csb");
    showOpenTrophy();
    for (Node* trophy : wonTrophies()) putInPlace(trophy);
}

void TrophyView::showOpenTrophy() {
    for (Node* node : getUINode()->children()) {
        if (node->name() == kOutline) node->setVisible(!recordOf(node).open);
        if (node->name() != kTrophy) continue;
        node->setVisible(recordOf(node).open);
        if (node->tag() == TrophyManager::getInstance()->getNewOpenTrophy()) {
            kit::particles().addChuXianParticle(node);
        }
    }
}

std::vector<Node*> TrophyView::wonTrophies() const {
    std::vector<Node*> nodes = getUINode()->children();
    std::erase_if(nodes, [](const Node* node) { return node->name() != kTrophy || !recordOf(node).open; });
    return nodes;
}

bool TrophyView::onTouchBegan(const Touch& touch) {
    // A second finger would make the first lose its trophy before that has been put down.
    if (getClickNode()) return false;
    Node* trophy = firstHit(wonTrophies(), touch.location);
    if (!trophy) return false;
    kit::hands().removeMoveHead();
    previousPoint_ = touch.location;
    setClickNode(trophy);
    // Lifts it above its neighbours while it is dragged; onTouchEnded lowers it to 1.
    trophy->setZ(kHeldZ);
    return true;
}

void TrophyView::onTouchMoved(const Touch& touch) {
    Node* trophy = getClickNode();
    // The position is in the parent's space, so both points are converted before they are
    // subtracted. Adding the difference keeps the trophy at its distance from the finger instead
    // of jumping to it.
    const Vec2 way = trophy->toParentSpace(touch.location) - trophy->toParentSpace(previousPoint_);
    trophy->setPosition(trophy->position() + way);
    previousPoint_ = touch.location;
}

void TrophyView::onTouchEnded(const Touch&) {
    getClickNode()->setZ(kDroppedZ);
    storePlace(getClickNode());
    setClickNode(nullptr);
}

}  // namespace screens
