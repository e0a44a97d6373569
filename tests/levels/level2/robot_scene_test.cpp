/*
 * Plays the second level with touches, drags and passing time, and checks which nodes are shown,
 * which sounds loop and which pictures are used. The Level2 fixture has the level open before a
 * test body starts, while the window-shape tests open it themselves with the size they are given.
 * Nodes are looked up by name and time moves on through pass and the waiting helpers, so the order
 * of waits and checks is part of each test.
 */
#include "levels/level2/robot_scene.h"

#include "engine/scene/sprite.h"
#include "frame/button_layer.h"
#include "kit/effects/staging.h"
#include "support/player/level_fixture.h"

using namespace engine;
using namespace testing;
using frame::CURRENTSCENE;
using kit::numbered;
using support::IsAt;

namespace {

constexpr const char* kCrackle = "Tamberlyn/dianliu.mp3";

class Level2 : public support::LevelFixture {
protected:
    Level2() { openLevel(2); }

    void closeFirstDialogue() {
        playUntilUsable("text", 1);
        closeDialogue();
        pass(0.5_s);
    }

    std::string eyesShown() { return static_cast<Sprite*>(shown("yanjinghao"))->picture(); }

    // Goes to the map and gives the change of scene 4 s. The check on looping sounds sits here, so
    // each test that leaves also proves that nothing goes on sounding on the map.
    void leave() {
        frame::ButtonLayer::getInstance()->onMap();
        pass(4_s);
        EXPECT_THAT(audio().loops(), IsEmpty());
    }

    void comeBack() {
        tap("step", 2);
        // A failed ASSERT returns from this helper alone; the calling test still runs its next
        // lines.
        ASSERT_TRUE(waitUntil([this] { return sceneId() == CURRENTSCENE::Level2; }));
        pass(4_s);
    }
};

using Level2AtShape = support::LevelShapeFixture;
AT_EVERY_WINDOW_SHAPE(Level2AtShape);

TEST_P(Level2AtShape, IsWonFromTheMap) {
    EXPECT_TRUE(winLevel(2, GetParam()));
}

TEST_P(Level2AtShape, IsWonWithTheFingerHeldThroughAllScrews) {
    openLevel(2, GetParam());
    const Vec2 barPlace = frame::ButtonLayer::getInstance()->nextItem()->positionInWindow();
    for (const char* suffix : {"", "_2"}) {
        ASSERT_TRUE(grab(playUntilUsable("uhy_luosidao"), Vec2{0, 1}));
        // Round the cover, so that the tip passes no other screw.
        for (int number : {2, 1, 3, 4}) {
            // The copy in the hand has to last through the first three screws and be gone after
            // the fourth, without the finger leaving the window.
            ASSERT_TRUE(heldCopy());
            const Node* screw = shown(numbered("ls/uhy_luosi", number, suffix));
            moveTipTo(centerOf(screw));
            EXPECT_FALSE(screw->isVisible());
            pass(1_s);
        }
        EXPECT_FALSE(heldCopy());
        // The finger is lifted after the first set of screws, whose suffix is empty. After the
        // "_2" set it stays down, so that the button bar is compared while the touch is still on.
        if (!*suffix) lift();
    }
    waitFor("dianxian_view");
    EXPECT_THAT(frame::ButtonLayer::getInstance()->nextItem()->positionInWindow(), IsAt(barPlace));
    lift();
    EXPECT_TRUE(playToCelebration());
}

TEST_F(Level2, TheRobotWorksThenBreaksAndSmokesUntilTheRepair) {
    closeFirstDialogue();
    // Counted from here, the robot still works at 1.9 s, crackles at 3.1 s, has no second dialogue
    // at 4.4 s, has it at 4.6 s and is silent by 5.6 s. Changing one wait shifts all the later
    // moments.
    pass(1.9_s);
    screenshot("level2_working");
    EXPECT_FALSE(shown("shunhuai_anim"));
    pass(1.2_s);
    screenshot("level2_breaking");
    EXPECT_THAT(audio().loops(), ElementsAre(EndsWith(kCrackle)));
    pass(1.3_s);
    EXPECT_FALSE(shown("text", 2));
    pass(0.2_s);
    EXPECT_TRUE(shown("text", 2));
    pass(1_s);
    EXPECT_THAT(audio().loops(), IsEmpty());

    ASSERT_TRUE(playUntil([this] { return shown("luosi_view"); }));
    EXPECT_TRUE(shown("yanwu_par"));
    pass(2_s);
    // named also finds hidden nodes, so the smoke has to be gone from the scene, not just
    // invisible.
    EXPECT_FALSE(named("yanwu_par"));
}

TEST_F(Level2, TheBrokenEyesGiveWayToEachChoiceAndTheLastOneStays) {
    ASSERT_TRUE(playUntil([this] { return openList(); }));
    EXPECT_TRUE(shown("yanjinghuai"));
    EXPECT_FALSE(shown("btn_ok"));
    for (int number = 1; number <= 6; ++number) {
        ASSERT_TRUE(chooseFromList(number));
        pass(2_s);
        screenshot(numbered("level2_eyes", number));
        EXPECT_THAT(eyesShown(), EndsWith(numbered("yanjing", number, ".png")));
        EXPECT_FALSE(shown("yanjinghuai"));
        EXPECT_TRUE(usable("btn_ok"));
    }
    ASSERT_TRUE(playToCelebration());
    EXPECT_THAT(eyesShown(), EndsWith("yanjing6.png"));

    audio().takeSounds();
    pass(3_s);
    EXPECT_THAT(audio().takeSounds(), AllOf(SizeIs(4), Each(EndsWith("gongzuo.mp3"))));
}

TEST_F(Level2, TheRobotOnTheTrackWearsTheEyesJustChosen) {
    for (int number : {5, 2}) {
        // The fixture has already opened the level for the first round.
        if (number != 5) openLevel(2);
        ASSERT_TRUE(playUntil([this] { return openList(); }));
        ASSERT_TRUE(chooseFromList(number));
        ASSERT_TRUE(playUntil([this] { return shown("lvdai_view"); }));
        pass(0.5_s);
        screenshot(numbered("level2_track_eyes", number));
        const auto* eyes = static_cast<frame::BaseView*>(shown("lvdai_view"))->ui<Sprite>("root/eyes");
        ASSERT_TRUE(eyes && eyes->isVisible());
        EXPECT_THAT(eyes->picture(), EndsWith(numbered("yanjing", number, ".png")));
    }
}

TEST_F(Level2, LeavingWhileTheRobotCracklesLeavesNoSoundBehind) {
    ASSERT_TRUE(playUntil([this] { return !audio().loops().empty(); }));
    leave();
    comeBack();
    ASSERT_TRUE(playToCelebration());
    EXPECT_THAT(audio().loops(), IsEmpty());
}

TEST_F(Level2, LeavingInTheMiddleOfADragStartsClean) {
    const Vec2 barPlace = frame::ButtonLayer::getInstance()->nextItem()->positionInWindow();
    ASSERT_TRUE(grab(playUntilUsable("uhy_luosidao")));
    leave();
    // The touch outlasts the scene it began in: it is lifted only now, on the map.
    lift();
    comeBack();
    EXPECT_THAT(frame::ButtonLayer::getInstance()->nextItem()->positionInWindow(), IsAt(barPlace));
    EXPECT_FALSE(named("uhy_luosi1")) << "a hint sparkle or the pop-up is left";
    EXPECT_TRUE(playToCelebration());
}

TEST_F(Level2, AToolBarsOkNeedsNoMother) {
    screen<levels::ZUPAGK2View>()->callback("tool_ok");
    pass(0.6_s);
    EXPECT_TRUE(shown("text", 4));
}

TEST_F(Level2, TheHandLooksBrokenUntilItsWiresAreMended) {
    ASSERT_TRUE(playUntil([this] { return shown("dianxian_view"); }));
    const Node* robot = screen<levels::ZUPAGK2View>()->ui("jqr");
    const Node *broken = robot->child("youshouhuai"), *good = robot->child("youshou");
    EXPECT_TRUE(broken->isShown() && !good->isShown());
    ASSERT_TRUE(playUntil([this] { return openList(); }));
    pass(0.5_s);
    // Both pointers were taken before the mending, so the two hands must stay the same nodes
    // throughout; the swap shows in their opacity.
    EXPECT_EQ(broken->opacity(), 0);
    EXPECT_TRUE(good->isShown() && good->opacity() == 255);
}

}  // namespace
