/*
 * Keeps a count against a total and shows it as the bar's fill, with the decoration placed by the
 * same share. `loadBar` supplies the layout, the name and the way out, so it has to run before any
 * other method touches the bar. Each `addCount` then moves the fill or, at the goal, reports and
 * starts the departure.
 */
#include "kit/overlays/progress_view.h"

#include "engine/scene/sprite.h"
#include "engine/widgets/loading_bar.h"
#include "frame/sound_manager.h"
#include "kit/effects/staging.h"

using namespace engine;
using namespace frame;

namespace kit {
namespace {

constexpr Vec2 kWayOut{200, 0};
constexpr Seconds kLeavingTime = 0.3;
constexpr float kInnerX = 825;

}  // namespace

void GameLoadingBarView::onRun() {
    loadBar("uhy_csb/game_jdt_rb.csb", ALIGNTYPE::BottomRight, kWayOut);
}

void GameLoadingBarView::loadBar(const std::string& file, ALIGNTYPE align, Vec2 wayOut) {
    loadUI(file, align);
    bar()->setPercent(0);
    setName("game_loading");
    wayOut_ = wayOut;
}

LoadingBar* GameLoadingBarView::bar() const {
    return ui<LoadingBar>("jdt/loading");
}

Sprite* GameLoadingBarView::decoration() const {
    return ui<Sprite>("jdt/zhuangshi");
}

void GameLoadingBarView::setZhuangShiTextureWithTag(int tag) {
    decoration()->setY(0);
    if (tag == 0) decoration()->setVisible(false);
    if (tag == 1 || tag == 2) showDecoration(tag);
    if (tag == 2) group()->setX(kInnerX);
}

void GameLoadingBarView::showDecoration(int number) {
    decoration()->setPicture(numbered("overlays/progress/badge", number, ".png"));
}

void GameLoadingBarView::moveDecoration(float share) {
    decoration()->setY(share * group()->size().height);
}

// The count starts at 0, so a draining bar is first filled by a positive step. With a total of 8
// and a count of 2, the fill is 25 percent and the decoration stands at a quarter of the group's
// height.
void GameLoadingBarView::addCount(int step) {
    count_ += step;
    if (direction_ == Direction::Down && count_ == 0) {
        reachGoal("loading_null", 0);
    } else if (direction_ == Direction::Up && count_ >= total_) {
        count_ = total_;
        reachGoal("loading_full", 100);
    } else {
        const float percent = total_ == 0 ? 0 : static_cast<float>(count_) * 100 / static_cast<float>(total_);
        bar()->setPercent(percent);
        moveDecoration(percent / 100);
    }
}

void GameLoadingBarView::reachGoal(const std::string& event, float percent) {
    report(event);
    removeLoadingBar();
    // The bar still exists here, because removal waits for the 0.3 s exit.
    bar()->setPercent(percent);
}

void GameLoadingBarView::removeLoadingBar() {
    // The new name takes effect at once, so a search for "game_loading" misses a bar that is still
    // leaving.
    setName("remove_loading");
    sounds().playAddTool();
    group()->run(sequence(together(moveBy(kLeavingTime, wayOut_), fadeOut(kLeavingTime)),
                          call([this] { removeFromParent(); })));
}

}  // namespace kit
