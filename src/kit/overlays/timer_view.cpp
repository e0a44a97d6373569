/*
 * Uses the hand's own rotation as the timer: when the turn ends, the view reports and goes through
 * `stop_time`, the same exit that an early dismissal takes. Dragging works on the face alone and
 * does not affect the time.
 */
#include "kit/overlays/timer_view.h"

#include <utility>

#include "engine/actions/actions.h"
#include "kit/effects/par_manager.h"

using namespace engine;
using namespace frame;

namespace kit {
namespace {

constexpr Seconds kPopTime = 0.5;
constexpr float kLiftedScale = 1.1f;

}  // namespace

void GameTimeView::onRun() {
    loadUI("uhy_csb/game_time.csb", ALIGNTYPE::None);
    setName("game_time");
}

void GameTimeView::setTotalTime(Seconds total) {
    face()->setScale(0);
    particles().addChuXianParticle(face());
    face()->run(easeBackOut(scaleTo(kPopTime, 1)));
    // The hand waits for the pop-in, so a total of 10 s times out 10.5 s after the call.
    hand()->run(sequence(wait(kPopTime), rotateBy(total, 360), call([this] {
                             report("game_time_timeout");
                             stop_time();
                         })));
}

void GameTimeView::stop_time() {
    // Only the first call passes; another would restart the shrinking and put off the removal.
    if (std::exchange(stopped_, true)) return;
    face()->stopAllActions();
    // Without this, the hand could still finish its turn and report a timeout while the face
    // shrinks.
    hand()->stopAllActions();
    face()->run(sequence(easeBackIn(scaleTo(kPopTime, 0)), call([this] { removeFromParent(); })));
}

bool GameTimeView::onTouchBegan(const Touch& touch) {
    if (!getIsClickNode(face(), touch.location)) return false;
    setClickNode(face());
    face()->setScale(kLiftedScale);
    // Puts the face under the finger at once, before the first move.
    onTouchMoved(touch);
    return true;
}

void GameTimeView::onTouchMoved(const Touch& touch) {
    if (Node* held = getClickNode()) held->setPosition(held->toParentSpace(touch.location));
}

void GameTimeView::onTouchEnded(const Touch&) {
    if (Node* held = getClickNode()) held->setScale(1);
}

}  // namespace kit
