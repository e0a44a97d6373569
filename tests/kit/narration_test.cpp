/*
 * Tests two story views: a narration that steps through numbered texts on taps, and a closing
 * scene that opens a dialogue on request. Both run on the overlay fixture's stage in each of its
 * window sizes, and a touch that slips past a view shows up in stage_->touches. Texts are looked
 * up by key in the LanguageManager, and a label counts as typed out once its opacity reaches
 * kActive.
 */
#include "engine/text/label.h"
#include "frame/language_manager.h"
#include "kit/dialogue/narration_view.h"
#include "kit/dialogue/step_end_view.h"
#include "kit/opacity.h"
#include "kit/overlay_fixture.h"

using namespace engine;
using namespace frame;
using namespace kit;
using namespace testing;

namespace {

class Storytelling : public OverlayFixture {
protected:
    /// Waits until the label of that name is typed out, which must be to the text of that key.
    void expectTyped(const char* name, const std::string& key) {
        const auto* text = static_cast<Label*>(waitFor(name));
        ASSERT_TRUE(waitUntil([&] { return text->opacity() == kActive; }));
        EXPECT_THAT(text->text(), AllOf(Not(IsEmpty()), LanguageManager::getInstance()->getInfo(key)));
        picture("told_" + key);
    }
};
INSTANTIATE_TEST_SUITE_P(Windows, Storytelling, OverlayFixture::windows(), OverlayFixture::nameOf);

TEST_P(Storytelling, TheNarrationMovesOnOnlyFromACompleteText) {
    const auto narration = open<DuBaiView>();
    narration->onRun("story_", 1, 2);
    tap(windowCenter());
    pass(1_s);
    // Neither this tap nor the one before it finds a complete text, so story_1 must still be the
    // one that gets finished.
    tap(windowCenter());
    expectTyped("dubai_text", "story_1");
    EXPECT_NEAR(shown("dubai_text")->boxInWindow().size.width, 0.75f * windowSize().width, 0.5f);
    EXPECT_THAT(allNamed("skip_sprite"), IsEmpty());
    EXPECT_EQ(stage_->touches, 0);

    tap(windowCenter());
    // The first of these taps moves on and the second meets an incomplete story_2, so it must
    // neither skip that text nor leave two labels.
    tap(windowCenter());
    pass(0.5_s);
    EXPECT_THAT(allNamed("dubai_text"), SizeIs(1));
    expectTyped("dubai_text", "story_2");
    press(windowCenter());
    expectEventAfter(0.5_s, "game_dubai");
    expectGoneForGood(narration);
}

TEST_P(Storytelling, TheStepEndOpensTheDialoguesItIsAskedForAndNoMore) {
    const auto scene = open<StepEndView>();
    pass(2_s);
    EXPECT_THAT(allShown("box"), IsEmpty());
    EXPECT_THAT(allShown("room"), SizeIs(1));
    EXPECT_THAT(allShown("father"), SizeIs(1));

    for (int number : {1, 2}) {
        scene->showDialog(number);
        expectTyped("text", "99_" + std::to_string(number));
        tap(windowCenter());
        pass(2_s);
        // Each also accepts an empty list, so a closed box may be gone or merely shrunk to
        // nothing.
        EXPECT_THAT(allShown("box"), Each(Property(&Node::scaleX, 0)));
    }
    EXPECT_EQ(stage_->touches, 0);
    EXPECT_THAT(stage_->events, IsEmpty());
}

}  // namespace
