/*
 * Checks the sound manager against the record of what was played and which loops still run. Timed
 * effects share one gate, loops are kept in the order they began, and the sound switch silences
 * them all.
 */
#include "frame/sound_manager.h"
#include "support/game_fixture.h"

using namespace engine;
using namespace frame;
using namespace testing;

namespace {

constexpr const char* kClick = "click_btn.mp3";
constexpr const char* kBoing = "doudou.mp3";

class Sound : public support::GameFixture {
protected:
    Sound() {
        launch({.scene = CURRENTSCENE::AdsOnly});
        audio().takeSounds();
    }
};

TEST_F(Sound, OneGateHoldsBackAllTimedEffects) {
    EXPECT_NE(sounds().playTimeEffect(kClick, 0.3_s), 0u);
    pass(0.1_s);
    // 0 means refused: the gate is closed for any file, not just the one that closed it.
    EXPECT_EQ(sounds().playTimeEffect(kBoing, 0.3_s), 0u);
    ScreenManager::getInstance()->changeScene(CURRENTSCENE::AdsOnly);
    // 0.1 + 0.25 = 0.35 s, past the gate's 0.3 s. It must open on time even though the screen
    // changed meanwhile.
    pass(0.25_s);
    sounds().playTimeEffect(kBoing, 0.3_s);
    EXPECT_THAT(audio().takeSounds(), ElementsAre(kClick, kBoing));
}

TEST_F(Sound, LoopsStopOneAtATimeOldestFirst) {
    for (const char* file : {kClick, kBoing, kClick}) sounds().playLoopEffect(file);
    sounds().stopLoopEffect(kClick);
    EXPECT_THAT(audio().loops(), ElementsAre(kBoing, kClick));
    sounds().stopLoopEffect(kClick);
    // One stop more than there are click loops; it finds none and leaves the other loop alone.
    sounds().stopLoopEffect(kClick);
    EXPECT_THAT(audio().loops(), ElementsAre(kBoing));
}

TEST_F(Sound, NothingStartsWhileTheSwitchIsOffAndNoLoopResumes) {
    sounds().playLoopEffect(kClick);
    audio().takeSounds();
    sounds().stopSound();
    sounds().playEffect(kBoing);
    sounds().playLoopEffect(kBoing);
    sounds().playTimeEffect(kBoing, 1_s);
    sounds().playSound();
    EXPECT_EQ(sounds().playTimeEffect(kBoing, 1_s), 0u) << "the gate closes in silence too";
    EXPECT_THAT(audio().takeSounds(), IsEmpty());
    EXPECT_THAT(audio().loops(), IsEmpty());

    // If the loop silenced earlier were still listed, this stop would take that older entry and
    // leave the new loop running.
    sounds().playLoopEffect(kClick);
    sounds().stopLoopEffect(kClick);
    EXPECT_THAT(audio().loops(), IsEmpty());
}

}  // namespace
