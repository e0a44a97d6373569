/*
 * Plays the countdown as one sequence on the dial, which starts each number's own animation when
 * its turn comes. The shade holds the dial, so fading it at the end closes the whole view.
 */
#include "kit/overlays/countdown_view.h"

#include "frame/sound_manager.h"
#include "kit/effects/staging.h"

using namespace engine;
using namespace frame;

namespace kit {
namespace {

constexpr Seconds kFadeInTime = 0.35;
constexpr Seconds kFadeOutTime = 0.45;
constexpr Seconds kBeat = 0.5;
constexpr float kDialSwell = 1.05f;
constexpr float kNumberSwell = 1.2f;

void tick() {
    sounds().playEffect("Tamberlyn/daojishi.mp3");
}

/// Takes two beats: the number swells in, and shrinks away with a tick.
Action count(Node* number) {
    // The sequence runs on the dial, so the number's animation is started by a call and the two
    // waits keep pace with it. Scaling by 1.2 and then 1 / 1.2 restores the size.
    return sequence(call([number] {
                        number->run(sequence(together(scaleBy(kBeat, kNumberSwell), fadeIn(kBeat)),
                                             together(scaleBy(kBeat, 1 / kNumberSwell), fadeOut(kBeat))));
                    }),
                    after(kBeat, tick), wait(kBeat));
}

}  // namespace

void GameActionView::onRun() {
    loadUI("uhy_csb/game_action.csb");
    appear(shade(), kFadeInTime);
    sounds().playEffect("tanchukuang.mp3");

    // Comes before the dial appears, as the dial is itself a child of the shade.
    hideChildren(shade());
    appear(dial(), kFadeInTime);
    for (Node* number : dial()->children()) {
        number->setVisible(true);
        // Visible but clear, so that `fadeIn` can bring each number up.
        number->setOpacity(0);
    }
    sounds().playEffect("Tamberlyn/action.mp3");

    // Runs beside the countdown: three swells of 1 s, one for each number.
    dial()->run(sequence(wait(kFadeInTime),
                         repeat(3, sequence(scaleBy(kBeat, kDialSwell), scaleBy(kBeat, 1 / kDialSwell)))));
    dial()->run(countdown());
}

Action GameActionView::countdown() {
    // Ticks fall at 0.35, 0.85, 1.85 and 2.85 s, and the fade begins at 3.35 s.
    return sequence(after(kFadeInTime, tick), count(dial()->child("3")), count(dial()->child("2")),
                    count(dial()->child("1")), call([this] { finish(); }));
}

void GameActionView::finish() {
    shade()->run(sequence(fadeOut(kFadeOutTime), call([this] { reportAndLeave("game_action_over"); })));
}

}  // namespace kit
