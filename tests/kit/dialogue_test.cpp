/*
 * Tests the typewriter that reveals a label's text tick by tick, and the dialogue view whose text
 * is typed the same way. The label's opacity doubles as the state: 254 while typing, 255 once
 * complete. The first fixture starts the typewriter directly and reads the events of its screen;
 * the second opens dialogues by number and collects the numbers reported on closing.
 */
#include "engine/layout/layouts.h"
#include "kit/dialogue/dialogue_view.h"
#include "kit/dialogue/typewriter.h"
#include "kit/listening_view.h"
#include "support/game_fixture.h"

using namespace engine;
using namespace kit;
using namespace testing;

namespace {

// The text may change only on every fourth step, and the inner loop of the first test checks that
// it holds still in between.
constexpr int kStepsPerTick = 4;

class Typewriter : public support::GameFixture {
protected:
    void type(const std::string& text) {
        label_ = create<Label>(text);
        screen_->addChild(label_);
        DuiHuaHelp::getInstance()->onRun(label_, false);
    }

    ListeningView* screen_ = launchWith<ListeningView>();
    Label* label_ = nullptr;
};

TEST_F(Typewriter, ShowsAWholeCharacterOnEachTickAndIsCompleteTwoTicksLater) {
    type("aé妈😀");
    // The characters take one, two, three and four bytes, so a cut by bytes would show at once.
    // The whole text appears after 16 steps, and the last two ticks bring the total to 24 before
    // the opacity changes.
    for (const char* shown : {"", "a", "aé", "aé妈", "aé妈😀", "aé妈😀"}) {
        for (int i = 0; i < kStepsPerTick; ++i) {
            ASSERT_EQ(label_->text(), shown);
            ASSERT_EQ(label_->opacity(), 254);
            step();
        }
    }
    EXPECT_EQ(label_->opacity(), 255);
    pass(1_s);
    EXPECT_THAT(screen_->events, ElementsAre("game_duihua_over"));
}

TEST_F(Typewriter, AnEmptyTextIsCompleteAfterTwoTicks) {
    type("");
    step(2 * kStepsPerTick);
    EXPECT_EQ(label_->opacity(), 255);
}

TEST_F(Typewriter, StopsWithoutAWordWhenItsLabelGoes) {
    type("Hello");
    // The typing action sits on the root, so it does not go with the label. It has to notice the
    // loss, end itself and send no event.
    label_->removeFromParent();
    pass(1_s);
    EXPECT_THAT(screen_->events, IsEmpty());
    EXPECT_FALSE(root().hasAction(frame::DUIHUA_ACTION_TAG));
}

TEST_F(Typewriter, ACutOffSequenceIsAShorterLastCharacter) {
    // The stray 0x80 takes the next byte along as one piece. 0xe5 announces three bytes but gets
    // the two that are left, without a read past the end.
    EXPECT_THAT(DuiHuaHelp::parseUTF8("\x80z\xe5\xa6"), ElementsAre("\x80z", "\xe5\xa6"));
}

class Conversation final : public DialogueView {
public:
    std::vector<int> closed;

private:
    void onRun() override { loadScene("uhy_csb/1_bj.csb", "uhy_csb/1.csb", frame::ALIGNTYPE::Center, 0); }
    void onDialogClosed(int number) override { closed.push_back(number); }
};

class Dialogue : public support::GameFixture {
protected:
    static constexpr Vec2 kFloor{512, 40};
    Conversation* scene_ = launchWith<Conversation>();
};

TEST_F(Dialogue, ATapClosesItOnlyOnceItIsTypedOutAndOnlyOnce) {
    scene_->showDialog(1);
    const Node* text = shown("text");
    pass(1_s);
    // This tap comes in the middle of the typing and must not count towards closing later.
    tap(kFloor);
    ASSERT_TRUE(waitUntil([&] { return text->opacity() == 255; }));
    EXPECT_THAT(scene_->closed, IsEmpty());

    tap(kFloor);
    tap("skip_sprite");
    pass(0.4_s);
    // Closing takes longer than 0.4 seconds, which leaves time for the second tap to ask for it
    // again; the number must still arrive once.
    EXPECT_THAT(scene_->closed, IsEmpty());
    pass(2_s);
    EXPECT_THAT(scene_->closed, ElementsAre(1));
}

TEST_F(Dialogue, TheSkipButtonStopsTheTypingOnceItHasGrown) {
    scene_->showDialog(1);
    // The second dialogue takes the place of the first, whose button and text must be gone at
    // once.
    scene_->showDialog(2);
    ASSERT_THAT(allNamed("skip_sprite"), SizeIs(1));
    ASSERT_THAT(allShown("text"), ElementsAre(Property(&Node::tag, 2)));
    const auto* text = static_cast<Label*>(shown("text"));
    // The button has only just appeared and does not take this tap; 1.1 seconds later it does.
    tap("skip_sprite");
    pass(1.1_s);
    EXPECT_THAT(scene_->closed, IsEmpty());

    tap("skip_sprite");
    const std::string typed = text->text();
    pass(5_s);
    EXPECT_EQ(text->text(), typed);
    // Skipping leaves the text cut off and its opacity at 254, so closing here does not depend on
    // the text having been completed.
    EXPECT_EQ(text->opacity(), 254);
    EXPECT_THAT(scene_->closed, ElementsAre(2));
}

}  // namespace
