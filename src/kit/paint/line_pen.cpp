/*
 * Joins a finger's points into line segments on a draw node. `addDraw` and then `onDrawBegin` have
 * to come before the moves, because each move draws from the point stored last.
 */
#include "kit/paint/line_pen.h"

using namespace engine;

namespace kit {

constexpr float kFirstLineWidth = 2;

void DrawLineManager::addDraw(Node* parent) {
    if (!parent) return;
    drawing_ = create<DrawNode>();
    drawing_->setLineWidth(kFirstLineWidth);
    parent->addChild(drawing_);
}

void DrawLineManager::removeDraw() {
    // Empties the member first, so moves after this do nothing until the next `addDraw`.
    if (DrawNode* drawing = std::exchange(drawing_, {})) {
        drawing->clear();
        drawing->removeFromParent();
    }
}

void DrawLineManager::onDrawBegin(Vec2 point) {
    if (drawing_) previousPoint_ = drawing_->toParentSpace(point);
}

void DrawLineManager::onDrawMove(Vec2 point, int width, Color color) {
    if (!drawing_) return;
    const Vec2 to = drawing_->toParentSpace(point);
    drawing_->setLineWidth(width);
    // The exchange yields the old point while storing the new one, so each segment starts where
    // the last ended.
    drawing_->drawLine(std::exchange(previousPoint_, to), to, color);
}

}  // namespace kit
