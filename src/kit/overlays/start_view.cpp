/*
 * Swings the board in, lets it swell and shrink while it waits, and answers a tap with a chain of
 * timed steps. The steps run on the view while the movements run on the board and its arm, so the
 * waits have to match the lengths of those movements.
 */
#include "kit/overlays/start_view.h"

#include "engine/actions/actions.h"
#include "frame/sound_manager.h"
#include "kit/effects/effect_manager.h"

using namespace engine;
using namespace frame;

namespace kit {
namespace {

constexpr Seconds kFlightTime = 0.5;
constexpr Seconds kSquashTime = 0.3;
constexpr Seconds kClapTime = 0.3;
constexpr float kTilt = 30;
constexpr float kSwell = 1.05f;
/// The arm is drawn open by this angle.
constexpr float kArmShut = 18.63f;

}  // namespace

void GameStartView::onRun() {
    loadUI("uhy_csb/game_start.csb");
    const float height = windowHeightInDesign();
    board()->setY(board()->y() + height);
    // The later turn by +30 degrees cancels this tilt, and the board ends upright.
    board()->setRotation(-kTilt);
    sounds().playAddTool();
    board()->run(sequence(moveBy(kFlightTime, {0, -height}), easeBackOut(rotateBy(0.3_s, kTilt)),
                          call([this] { invite(); })));
}

void GameStartView::invite() {
    // The factors 1.05 and 1 / 1.05 multiply to 1, so the size does not drift from round to round.
    board()->run(forever(scaleBy(0.5_s, kSwell), scaleBy(0.5_s, 1 / kSwell)));
    ready_ = true;
}

bool GameStartView::onTouchBegan(const Touch& touch) {
    if (ready_ && getIsClickNode(board(), touch.location)) {
        effects().playToFlatToInit(board(), 1, 1);
        // The waits add up: the clap starts 0.3 s after the tap, the flight at 0.6 s, and the
        // report comes at 1.1 s, when the flight is over.
        run(sequence(after(kSquashTime, [this] { clap(); }), after(kClapTime, [this] { flyOff(); }),
                     after(kFlightTime, [this] { reportAndLeave("game_start"); })));
    }
    return false;
}

void GameStartView::clap() {
    ui("start/daban")->run(rotateTo(kClapTime, kArmShut));
    sounds().playEffect("Tamberlyn/daban.mp3");
}

void GameStartView::flyOff() {
    sounds().playAddTool();
    board()->run(moveBy(kFlightTime, {0, windowHeightInDesign()}));
}

}  // namespace kit
