/*
 * Runs the fourth level as a chain of dialogues with the clock-making in the middle. Closing the
 * second dialogue sends the characters out and opens the making view behind a cover. That view's
 * done event brings them back, and the last three dialogues lead to the celebration.
 */
#include "levels/level4/clock_scene.h"

#include "levels/level4/clock_list.h"
#include "levels/level4/clock_making.h"
#include "levels/storyboard.h"

namespace levels {
namespace {

// The background lies far enough back for the finished clock to hang between it and the characters.
constexpr LevelSetup kSetup{.number = 4, .backgroundZ = -3, .right = {"nainai"}, .hasOwnOk = true};

enum Dialogue { kPanIsWornOut = 1, kLunaHasAnIdea, kGrandmaIsAmazed, kLunaExplains, kGrandmaThanks };

}  // namespace

void ZUPAGK4View::onRun() {
    build(kSetup, create<ZUPAGK4ListView>());
    playIntro();
}

void ZUPAGK4View::onDialogClosed(int number) {
    switch (number) {
        case kPanIsWornOut: return showDialog(kLunaHasAnIdea);
        case kLunaHasAnIdea: return startMaking();
        case kGrandmaIsAmazed: return showDialog(kLunaExplains);
        case kLunaExplains: return showDialog(kGrandmaThanks);
        case kGrandmaThanks: return celebrate();
    }
}

void ZUPAGK4View::callback(const std::string& event) {
    if (event == ZUPAGK4ZhiZuoView::kDoneEvent) admireClock();
}

void ZUPAGK4View::startMaking() {
    sendCharactersOut();
    openBehindCover<ZUPAGK4ZhiZuoView>(1_s, ZUPAGK4ZhiZuoView::kName);
    run(after(4_s, [this] { addList(GK4_COLOR); }));
}

void ZUPAGK4View::admireClock() {
    // Grandma changes while she is still out of the scene, before bringCharactersBack, so the swap
    // of the pan for her delight is not seen.
    ui("nainai/pingdiguo")->setVisible(false);
    ui("nainai/delight")->setVisible(true);
    bringCharactersBack();
    run(after(0.5_s, [this] { showDialog(kGrandmaIsAmazed); }));
}

}  // namespace levels
