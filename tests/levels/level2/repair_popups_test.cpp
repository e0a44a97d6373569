/*
 * Plays the repair pop-ups of level 2: unscrewing the cover, tapping out burnt chips and fitting
 * pieces from a tray. Every test opens the level in the fixture's constructor and lets the player
 * helper work forward to the pop-up it needs. The tray tests run once for each of three pop-ups,
 * which differ in their target names and in how long they take to close.
 */
#include "kit/effects/staging.h"
#include "support/player/level_fixture.h"

using namespace engine;
using namespace testing;
using kit::numbered;

namespace {

constexpr Vec2 kScrewdriverTip{0, 1};

class RepairPopUp : public support::LevelFixture {
protected:
    RepairPopUp() { openLevel(2); }

    // Presses and lifts on the spot, so the question is answered without carrying the node
    // anywhere.
    bool canPickUp(const Node* node) {
        press(centerOf(node));
        const bool held = heldCopy();
        lift();
        return held;
    }
};

TEST_F(RepairPopUp, AScrewdriverLetGoAtAScrewReturnsWhenTheScrewIsOut) {
    const Node* screwdriver = playUntilUsable("uhy_luosidao");
    grab(screwdriver, kScrewdriverTip);
    moveTipTo(centerOf(shown("uhy_luosi2")));
    lift();
    pass(0.6_s);
    screenshot("level2_unscrewing");
    // The screw is still turning, so the screwdriver is not back. After twice the wait it is
    // partly visible but cannot be taken until its fade is over.
    EXPECT_FALSE(canPickUp(screwdriver));
    pass(0.6_s);
    EXPECT_GT(screwdriver->opacity(), 0);
    EXPECT_FALSE(canPickUp(screwdriver)) << "it is still fading in";
    pass(0.3_s);
    EXPECT_TRUE(canPickUp(screwdriver));
}

TEST_F(RepairPopUp, TheCoverComesOffOnlyOnceAndOnlyWithoutScrews) {
    // The cover is tried in two rounds, each with one named screw still in. It must stay on until
    // the player helper has removed that screw as well.
    for (const char* screwStillThere : {"uhy_luosi4", "uhy_luosi4_2"}) {
        ASSERT_TRUE(playUntil([&] { return usable(screwStillThere) && usable("uhy_luosidao"); }));
        tap("uhy_gai");
        pass(3_s);
        EXPECT_TRUE(usable("uhy_gai"));
        EXPECT_FALSE(shown("dianluban_view"));
        ASSERT_TRUE(playUntil([this] { return shown("dianluban_view") || shown("dianxian_view"); }));
    }
}

TEST_F(RepairPopUp, EachBurntChipCountsOnceAndTheTrayComesAfterTheFifth) {
    playUntilUsable("uhy_jiu1");
    pass(0.5_s);
    for (int number = 1; number <= 5; ++number) {
        EXPECT_FALSE(shown("ui/uhy_ui1"));
        // The place is kept because the chip may be gone after the first tap. If the second tap
        // counted too, three chips would make six and the tray would show before the fourth.
        const Vec2 chip = centerOf(shown(numbered("uhy_jiu", number)));
        tap(chip);
        tap(chip);
    }
    pass(1_s);
    EXPECT_TRUE(shown("move_head"));

    // Fitting the first piece ends the move_head hint, and the tray gives out nothing more until
    // the piece has finished popping.
    carry(usable("ui/uhy_ui3"), named("uhy_xin3"));
    EXPECT_FALSE(shown("move_head"));
    EXPECT_FALSE(canPickUp(usable("ui/uhy_ui1"))) << "the fitted chip is still popping";
    pass(1_s);
    EXPECT_TRUE(canPickUp(usable("ui/uhy_ui1")));
}

TEST_F(RepairPopUp, AFittedWheelTurnsWithItsAxle) {
    ASSERT_TRUE(playUntil([this] { return shown("lvdai_view"); }));
    pass(1_s);
    carry(usable("ui/uhy_ui2"), named("uhy_lun2"));
    pass(3_s);
    EXPECT_THAT(named("uhy_yz2")->rotation(), AllOf(Ge(90), Lt(120)));
    EXPECT_FLOAT_EQ(named("uhy_lun2")->rotation(), named("uhy_yz2")->rotation());
    // No wheel was put on the first axle, so it must stand still while the second one turns.
    EXPECT_EQ(named("uhy_yz1")->rotation(), 0);
}

struct Tray {
    const char* popUp;
    const char* targetPrefix;
    /// From the last fit until the pop-up is gone.
    Seconds closingTime;
};

class RepairTray : public RepairPopUp, public WithParamInterface<Tray> {
protected:
    RepairTray() {
        // An ASSERT cannot be used in a constructor, so a pop-up that never shows is reported by
        // EXPECT and the test body still runs.
        EXPECT_TRUE(playUntil([this] { return shown(GetParam().popUp) && shown("ui/uhy_ui1"); }));
        pass(1_s);
    }

    Node* piece(int number) { return named(numbered("ui/uhy_ui", number)); }
    Node* target(int number) { return named(numbered(GetParam().targetPrefix, number)); }
};

INSTANTIATE_TEST_SUITE_P(Level2, RepairTray,
                         Values(Tray{"dianluban_view", "uhy_xin", 1.8},
                                Tray{"dianxian_view", "uhy_xianhao", 0.5},
                                Tray{"lvdai_view", "uhy_lun", 1.8}),
                         [](const auto& tray) { return tray.param.popUp; });

TEST_P(RepairTray, APieceOnAnothersPlaceFliesBackAndCountsNothing) {
    ASSERT_TRUE(grab(piece(1)));
    // Picking up a piece reveals its own target; the wrong drop hides it again and leaves target 5
    // empty.
    EXPECT_TRUE(target(1)->isVisible());
    moveTipTo(centerOf(target(5)));
    screenshot(std::string("level2_wrong_place_") + GetParam().popUp);
    lift();
    pass(0.4_s);
    EXPECT_TRUE(usable("ui/uhy_ui1"));
    EXPECT_FALSE(target(1)->isVisible());
    EXPECT_FALSE(target(5)->isVisible());

    // Piece 1 is kept for the end and the others go in out of order. Had the wrong drop counted,
    // these four would make five and the pop-up would already be closed.
    for (int number : {4, 2, 5, 3}) {
        carry(piece(number), target(number));
        pass(1.3_s);
        EXPECT_FALSE(canPickUp(piece(number)));
    }
    pass(2_s);
    ASSERT_TRUE(shown(GetParam().popUp));

    // The last piece closes the pop-up, though the finger stays down.
    ASSERT_TRUE(grab(piece(1)));
    slideTo(centerOf(target(1)));
    // Checks both sides of the closing time: for 1.8 seconds the pop-up is there at 1.6 and gone
    // at 1.9.
    pass(GetParam().closingTime - 0.2_s);
    EXPECT_TRUE(shown(GetParam().popUp));
    pass(0.3_s);
    EXPECT_FALSE(named(GetParam().popUp));
    EXPECT_FALSE(named("drop_view"));
}

}  // namespace
