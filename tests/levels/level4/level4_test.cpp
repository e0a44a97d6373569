/*
 * Plays the fourth level, in which a clock is made from a pan: the pan is painted, patterned and
 * decorated, its dial is turned upright and the hands are fitted. Painting is checked by reading
 * pixels of the canvas, turning by pressing and sliding at angles around the dial and reading its
 * rotation. Most tests open the level themselves, with a seed where the choices made along the way
 * matter. The points in the window are fixed numbers, so they hold at the design size and at the
 * stage of the level they belong to.
 */
#include <cmath>
#include <numbers>

#include "engine/render/image.h"
#include "frame/data_manager.h"
#include "kit/lists/list_icon.h"
#include "kit/paint/draw_manager.h"
#include "levels/level4/clock_list.h"
#include "levels/level4/clock_scene.h"
#include "support/player/level_fixture.h"

using namespace engine;
using namespace levels;
using support::IsAt;

namespace {

constexpr Vec2 kBristles{0.3f, 0.13f};
// Where the pan's centre lies while it is painted and, 200 further right, while its dial is
// turned. A stroke or turn aimed at the wrong one of the two misses.
constexpr Vec2 kPanAside{338, 300};
constexpr Vec2 kPanCentered{538, 300};
constexpr const char* kColorCanvas = "uhy_4/guo/iju_yanse0.png";

class Level4 : public support::LevelFixture {
protected:
    void playToColors() {
        ASSERT_TRUE(playUntil([this] { return openList() != nullptr; }));
    }

    void playToDial(unsigned seed = 1) {
        openLevel(4, frame::kDesignSize, seed);
        ASSERT_TRUE(playUntil([this] { return shown("xuanzhuan_tishi") != nullptr; }));
    }

    /// A short stroke, up and down through a point of the window.
    void dab(Vec2 point) {
        ASSERT_TRUE(grab(usable("sy/shua"), kBristles));
        // Comes in 200 above the point, then goes to 30 below, 30 above and 30 below it. For (338,
        // 300) the brush stops at y = 500, 270, 330 and 270.
        for (float y : {200, -30, 30, -30}) moveTipTo(point + Vec2{0, y}, y == 200 ? 1000 : 5);
        letGo();
        pass(0.1_s);
    }

    /// The red, green and blue of one of the pan's layers, at an offset from its centre.
    static std::array<int, 3> colorOf(const Image& layer, int x) {
        const Color pixel = layer.at(layer.width() / 2 + x, layer.height() / 2);
        return {pixel.red, pixel.green, pixel.blue};
    }
    static auto painted(int x) {
        // Reads the canvas that the brush paints on, whereas IsCoat reads the finished picture of
        // a colour at the same offset.
        return colorOf(*kit::DrawManager::getInstance()->getInitImageIcon(kColorCanvas), x);
    }
    static auto IsCoat(int number, int x) {
        // Number 0 names the canvas's own file, so IsCoat(0, x) stands for a spot with no paint on
        // it. Each channel may be off by 8: a value of 100 accepts 92 to 108.
        const auto file = "uhy_4/guo/iju_yanse" + std::to_string(number) + ".png";
        const auto coat = colorOf(*kit::DrawManager::getInstance()->getDrawImageIcon(file), x);
        const auto near = [](int value) {
            return testing::AllOf(testing::Ge(value - 8), testing::Le(value + 8));
        };
        return testing::ElementsAre(near(coat[0]), near(coat[1]), near(coat[2]));
    }

    /// The point on the dial at that angle, clockwise from the right.
    static Vec2 onDial(float degrees) {
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        // The sine is subtracted because the window's y grows upwards: 90 degrees gives (538,
        // 190), straight below the centre.
        return kPanCentered + Vec2{std::cos(radians), -std::sin(radians)} * 110;
    }
    Node* dial() { return named("root/biaopan"); }
    bool handArrives() {
        // The hour hand appears once the dial has locked, so this tells whether it did. When it
        // did not, the full 1.2 s go by.
        return waitUntil([this] { return shown("sy/shizhen") != nullptr; }, 1.2_s);
    }
};

using Level4AtShape = support::LevelShapeFixture;
AT_EVERY_WINDOW_SHAPE(Level4AtShape);

TEST_P(Level4AtShape, IsWonFromTheMapAndLeavesARunningClockBehindTheCharacters) {
    ASSERT_TRUE(winLevel(4, GetParam()));
    EXPECT_FALSE(shown("pingdiguo"));
    EXPECT_LT(named("zhizuo_view")->z(), 0);

    const Rect face = shown("root/biaopan")->boxInWindow();
    EXPECT_NEAR(face.center().x, GetParam().width / 2, 1);
    EXPECT_LT(face.top(), GetParam().height);
    const Node* second = shown("root/miaozhen");
    const float before = second->rotation();
    pass(10_s);
    // The second hand turns 6 degrees a second, so 10 s make 60.
    EXPECT_NEAR(second->rotation() - before, 60, 0.5);
}

TEST_F(Level4, EveryChoiceCanBeMade) {
    // Seeds 6 to 11 give the remainders 0 to 5, and so the choices 1 to 6, each once.
    for (unsigned seed = 6; seed < 12; ++seed) {
        ASSERT_TRUE(winLevel(4, frame::kDesignSize, seed));
        const std::string number = std::to_string(seed % 6 + 1);
        EXPECT_EQ(static_cast<Sprite*>(shown("zhuangshi"))->picture(), "uhy_4/guo/iju_hua" + number + ".png");
        pass(5_s);
        screenshot("level4_choice" + number);
    }
}

TEST_F(Level4, TwoColorsStaySideBySideUntilTheLevelIsLeft) {
    openLevel(4);
    // Kept to compare with the music after the level has been left and entered again.
    const std::string music = audio().music();
    playToColors();
    chooseFromList(1);
    pass(1_s);
    dab(kPanAside + Vec2{-80, 0});
    chooseFromList(4);
    pass(1_s);
    dab(kPanAside + Vec2{80, 0});
    screenshot("level4_two_colors");
    EXPECT_THAT(painted(-80), IsCoat(1, -80));
    EXPECT_THAT(painted(80), IsCoat(4, 80));
    // The strokes lie 80 to either side of the centre, so the middle must still be bare.
    EXPECT_THAT(painted(0), IsCoat(0, 0));
    EXPECT_THAT(centerOf(named("iju_yanse")), IsAt(kPanAside));

    // With the brush still in the hand.
    grab(usable("sy/shua"));
    frame::ScreenManager::getInstance()->changeScene(frame::CURRENTSCENE::Map, true);
    pass(4_s);
    lift();
    tap("step", 4);
    pass(6_s);
    playToColors();
    EXPECT_THAT(painted(-80), IsCoat(0, -80));
    EXPECT_FALSE(shown("sy/shua"));
    EXPECT_EQ(audio().music(), music);
    EXPECT_TRUE(playToCelebration());
}

TEST_F(Level4, AColorChosenWhileTheBrushIsHeldDoesNotMoveThePanAgain) {
    openLevel(4);
    const Node* brush = playUntilUsable("sy/shua");
    pass(1_s);
    grab(brush);
    // Clicks the icon directly, as the only finger is busy with the brush.
    listIcons().front()->onClick();
    pass(1_s);
    EXPECT_THAT(centerOf(named("iju_yanse")), IsAt(kPanAside));
    EXPECT_FALSE(shown("sy/shua"));
}

TEST_F(Level4, OkNeedsAStrokeOnThePanAndCountsOnce) {
    openLevel(4);
    playUntilUsable("sy/shua");
    pass(1_s);
    // More than 360 to the right of the pan's centre: a stroke made here paints nothing that
    // counts.
    dab({700, 280});
    EXPECT_FALSE(shown("sy/btn_ok1"));

    dab(kPanAside);
    pass(1_s);
    // The place is noted first, so the second tap lands there even if the button has gone. Had it
    // counted too, the list open afterwards would not be the one of patterns.
    const Vec2 ok = centerOf(usable("sy/btn_ok1"));
    tap(ok);
    tap(ok);
    pass(2_s);
    ASSERT_TRUE(openList());
    EXPECT_EQ(listIcons().front()->getIconStyle(), GK4_PATTERN);
}

TEST_F(Level4, AnIconClickWithoutTheMakingViewIsIgnored) {
    openLevel(4);
    screen<ZUPAGK4View>()->addList(GK4_DECORATION);
    pass(1_s);
    ASSERT_TRUE(chooseFromList(2));
    EXPECT_EQ(frame::DataManager::getInstance()->getGK4ZhuangShiZUPAGAME(), 0);
}

TEST_F(Level4, AToolDroppedBesideItsPlaceComesBack) {
    openLevel(4);
    for (const std::string tool : {"sy/dianzuan", "sy/shizhen"}) {
        playUntilUsable(tool);
        pass(1_s);
        drag(centerOf(usable(tool)), {900, 600});
        pass(0.5_s);
        EXPECT_TRUE(usable(tool)) << tool;
    }
    // The hand on the dial is still partly transparent and the next hand is not offered, so the
    // dropped one was not taken as fitted.
    EXPECT_LT(shown("root/shizhen")->opacity(), 255);
    EXPECT_FALSE(shown("sy/fenzhen"));
    EXPECT_TRUE(playToCelebration());
}

TEST_F(Level4, TheDialLocksUprightFromAnyAngleTurnedEitherWay) {
    for (float start : {30, 170, 329}) {
        for (float stride : {3, -3}) {
            SCOPED_TRACE(testing::Message() << start << " by " << stride);
            playToDial();
            dial()->setRotation(start);
            press(onDial(100));
            // 120 moves of 3 degrees make a full turn, so the upright position is passed from each
            // start in both directions.
            for (int move = 1; move <= 120; ++move) slideTo(onDial(100 + move * stride));
            lift();
            EXPECT_TRUE(handArrives());
            // remainder brings whole turns down to about 0, so a dial that stops at 360 counts as
            // upright too.
            EXPECT_NEAR(std::remainder(dial()->rotation(), 360), 0, 0.01);
            EXPECT_FALSE(shown("xuanzhuan_tishi"));
        }
    }
}

TEST_F(Level4, TheDialsMarkIsLenientBelowZeroAndNarrowAbove) {
    struct Move {
        float rotation, fingerFrom, fingerTo;
        bool locks;
    };
    // The dial ends at its start plus the finger's turn: 10 - 15 = -5 locks but 10 - 5 = 5 does
    // not, and 359 + 2 = 361 locks but 359 + 6 = 365 does not.
    for (const Move move : {Move{10, 100, 85, true},
                            {10, 100, 95, false},
                            {359, 100, 102, true},
                            {359, 100, 106, false},
                            {200, 358, 2, true}}) {
        SCOPED_TRACE(testing::Message() << move.rotation << " to finger " << move.fingerTo);
        playToDial();
        dial()->setRotation(move.rotation);
        drag(onDial(move.fingerFrom), onDial(move.fingerTo));
        // Must come before the check on the guide, as it gives the dial the time to lock.
        EXPECT_EQ(handArrives(), move.locks);
        EXPECT_EQ(shown("xuanzhuan_tishi") == nullptr, move.locks);
    }
}

// Taken to the right of its centre, the dial has only the narrow mark, which a brisk turn may jump over.
TEST_F(Level4, AMarkThatWasJumpedOverIsFoundOnTheWayBack) {
    playToDial();
    dial()->setRotation(197);
    float finger = 20;
    press(onDial(finger));
    // Steps of 7 from 197 go from 358 straight to 365, over the mark, and end at 407. The way back
    // in steps of 3 stops at 362 and 359.
    for (int move = 0; move < 30; ++move) slideTo(onDial(finger += 7));
    ASSERT_NEAR(dial()->rotation(), 407, 0.1);
    for (int move = 0; move < 30; ++move) slideTo(onDial(finger -= 3));
    lift();
    EXPECT_TRUE(handArrives());
}

TEST_F(Level4, AFittedHandCannotBeTakenAgain) {
    openLevel(4);
    const Node* hand = playUntilUsable("sy/shizhen");
    pass(1_s);
    // The hand's place in the tray, noted while it is still there, to be pressed again once the
    // hand is on the dial.
    const Vec2 place = centerOf(hand);
    ASSERT_TRUE(carry(hand, named("root/shizhen"), Vec2{0.5f, 0.5f}));
    EXPECT_TRUE(usable("root/shizhen"));
    press(place);
    EXPECT_FALSE(heldCopy());
}

TEST_F(Level4, TheDialFollowsOneFingerOnly) {
    playToDial();
    dial()->setRotation(180);
    press(onDial(20), 1);
    press(onDial(200), 2);
    slideTo(onDial(30), 1);
    lift(1);
    // The second finger also turns by 10 after the first is lifted. The dial must stay at 180 + 10
    // = 190 and not go on to 200.
    slideTo(onDial(210), 2);
    EXPECT_NEAR(dial()->rotation(), 190, 0.1);
}

}  // namespace
