/*
 * Turns the pages of a tool box by sliding one strip that holds them side by side, and lowers or
 * raises that same strip. A touch goes to the tool box first, and what it leaves can press the
 * button or pull the strip. The strip follows the finger while it moves; when it lifts, the page
 * number is settled and `initPage` slides the strip to match.
 */
#include "kit/lists/tool_bar.h"

#include "engine/core/director.h"
#include "kit/effects/staging.h"

using namespace engine;
using namespace frame;

namespace kit {
namespace {

constexpr float kPageWidth = kDesignSize.width;
constexpr float kSwipeShareOfWindow = 1.0f / 7;
constexpr float kLoweredY = -300;
constexpr float kDotSpacing = 1.5f;

// Page 1 stands at x = 0 and each later page one width further left, so page 3 puts the strip at
// minus two widths.
Vec2 stripPositionFor(int page) {
    return {(1 - page) * kPageWidth, 0};
}

}  // namespace

void MoveToolView::onEnter() {
    ToolView::onEnter();
    // Comes after the base call, which sets dropping on touch. A sideways swipe can then turn the
    // page without picking up the tool under it.
    setDropType(TOOL_DROP_ON_MOVE);
}

void MoveToolView::setToolEnable(bool open, bool force) {
    if (open == toolOpen_ && !force) return;
    toolOpen_ = open;

    Node* strip = ui("tool");
    strip->stopAllActions();
    strip->run(moveTo(1_s, {strip->x(), open ? 0 : kLoweredY}));
    if (Node* button = ui("up")) {
        button->stopAllActions();
        button->run(rotateTo(0.2_s, open ? 180 : 0));
    }
}

void MoveToolView::initPage(bool fromHere, bool animated) {
    if (!pageEnabled_) return;

    Node* strip = ui("tool");
    if (animated) {
        // With three pages this run starts at minus two widths and takes 1.2 s.
        if (!fromHere) strip->setX(stripPositionFor(maxPage_).x);
        strip->stopAllActions();
        strip->run(moveTo(fromHere ? 0.2_s : maxPage_ * 0.4_s, stripPositionFor(currentPage_)));
    } else {
        strip->setPosition(stripPositionFor(currentPage_));
    }
    showPageDots();
    // A strip that slides back to the same page does not call `decodePage`.
    if (std::exchange(lastPage_, currentPage_) != currentPage_) decodePage();
}

void MoveToolView::showPageDots() {
    if (!pageNode_) {
        pageNode_ = create<Node>();
        pageNode_->setName("_pageNode");
        getUINode()->addChild(pageNode_);
    }
    pageNode_->removeAllChildren();
    for (int page = 1; page <= maxPage_; ++page) {
        auto* dot = create<Sprite>(page == currentPage_ ? "common/page_c.png" : "common/page_n.png");
        // Centres the row: three dots stand at -1.5, 0 and 1.5 dot widths from the middle.
        const float fromMiddle = (page - (maxPage_ + 1) / 2.0f) * kDotSpacing * dot->size().width;
        dot->setName("__sp");
        dot->setPosition({kPageWidth / 2 + fromMiddle, dot->size().height / 2});
        pageNode_->addChild(dot);
    }
}

bool MoveToolView::onTouchBegan(const Touch& touch) {
    if (ToolView::onTouchBegan(touch)) return true;
    for (Node* part : {ui("up"), ui("bg")}) {
        if (!getIsClickNode(part, touch.location)) continue;
        follow(touch, part);
        return true;
    }
    return false;
}

void MoveToolView::onTouchMoved(const Touch& touch) {
    // Worked out before the base call, which may give the finger to a tool drag and clear the
    // click node.
    const bool swiping = isFollowing(touch) && pageEnabled_ && getClickNode() && !upPressed();
    ToolView::onTouchMoved(touch);
    if (!swiping) return;

    if (getClickNode()) {
        const float pulled = (touch.location.x - touchStart().x) / getUINode()->scaleX();
        ui("tool")->setX(stripPositionFor(currentPage_).x + pulled);
    } else {
        initPage(true, true);  // the finger has taken a tool instead
    }
}

void MoveToolView::onTouchEnded(const Touch& touch) {
    // The base call forgets the finger, so this has to be asked first.
    if (!isFollowing(touch)) return;
    ToolView::onTouchEnded(touch);
    if (!getClickNode()) return;
    if (upPressed()) return setToolEnable(!toolOpen_, false);

    const float swipe = (touch.location.x - touchStart().x) / windowSize().width;
    // In a window 1400 wide the swipe must pass 200. On the first or last page the number stays
    // and the strip slides back.
    if (swipe > kSwipeShareOfWindow && currentPage_ > 1) --currentPage_;
    if (swipe < -kSwipeShareOfWindow && currentPage_ < maxPage_) ++currentPage_;
    initPage(true, true);
}

}  // namespace kit
