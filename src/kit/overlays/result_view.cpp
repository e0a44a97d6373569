/*
 * Drops a board in from one window height above, offers its close button, and on a tap tips the
 * board and sends it back up. `outcome_` supplies what differs between boards, and `canClose_`
 * accepts a tap only between the landing and the departure.
 */
#include "kit/overlays/result_view.h"

#include "frame/sound_manager.h"
#include "kit/effects/effect_manager.h"
#include "kit/effects/staging.h"

using namespace engine;
using namespace frame;

namespace kit {
namespace {

constexpr Seconds kFlightTime = 0.5;
constexpr Seconds kTipTime = 0.35;
constexpr float kCloseDiameter = 100;

}  // namespace

void ResultView::onRun() {
    addGrayLayer();
    sounds().playEffect(outcome_.sound);
    loadUI("uhy_csb/game_result.csb");
    hideNodes(board(), {outcome_.hiddenPicture, "close"});

    const float height = windowHeightInDesign();
    // Raised by the same height that the relative move takes off again, so the board lands where
    // the layout put it.
    board()->setY(board()->y() + height);
    sounds().playAddTool();
    board()->run(easeBackOut(moveBy(kFlightTime, {0, -height})));
    closeButton()->run(after(kFlightTime, [this] { offerClose(); }));
}

void ResultView::offerClose() {
    canClose_ = true;
    closeButton()->setVisible(true);
    closeButton()->setScale(0);
    pulse(closeButton(), 1.1f, 1);
}

bool ResultView::onTouchBegan(const Touch& touch) {
    if (canClose_ && getIsClickNodeCircle(closeButton(), touch.location, kCloseDiameter)) leave();
    return true;
}

void ResultView::leave() {
    // Cleared first, or a second tap during the exit would start another departure and repeat the
    // event.
    canClose_ = false;
    closeButton()->setScale(closeButton()->scaleX(), 1);
    effects().playToFlatToInit(closeButton(), 1, 1);
    sounds().playClickTool();
    board()->run(
        sequence(rotateBy(kTipTime, outcome_.leavingTurn), moveBy(kFlightTime, {0, windowHeightInDesign()})));

    if (!parentView()) return;
    if (outcome_.reportsAtTap) report(outcome_.event);
    // The wait of 0.35 + 0.5 = 0.85 s matches the board's tip and flight. A late report has to
    // precede the removal, while there is still a parent view to tell.
    run(after(kTipTime + kFlightTime, [this] {
        if (!outcome_.reportsAtTap) report(outcome_.event);
        removeFromParent();
    }));
}

}  // namespace kit
