/*
 * Plays the third level from cutting two lenses with a laser, through gluing, rolling and fitting
 * the tubes, to choosing a pattern, focusing on the sky and taking a photo. Much of it is judged
 * from pictures of the window: helpers find the cutting mark by its colour, or compare a frame
 * with the same frame after some nodes are hidden. The steps of the level depend on one another,
 * so helpers such as reach play forward to the wanted tool, and a test can't go back to an earlier
 * step without opening or entering the level again.
 */
#include <algorithm>
#include <functional>
#include <numbers>

#include "engine/render/image.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/slider.h"
#include "frame/data_manager.h"
#include "frame/effect_layer.h"
#include "kit/hints/swipe_guide.h"
#include "kit/lists/item_list.h"
#include "kit/opacity.h"
#include "kit/paint/canvas.h"
#include "kit/photo/photo_card.h"
#include "support/player/level_fixture.h"

using namespace engine;
using namespace frame;
using namespace kit;
using support::IsAt;
using support::kMiddle;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The first three say which part of a tool does the work. They are given to grab or carry, after
// which moveTipTo brings that part, rather than the finger, to the target.
constexpr Vec2 kBeamEnd{0.05f, 0.09f};
constexpr Vec2 kBristles{0.15f, 0.42f};
constexpr Vec2 kBlade{0, 1};
// A window point away from the seats, used to drop a piece where it fits nothing and to hold the
// laser clear of the mark.
constexpr Vec2 kNowhere{760, 560};
constexpr float kPi = std::numbers::pi_v<float>;
constexpr Color kCutMark{0xf2, 0x50, 0x7a};
constexpr Color kOutline{0x5b, 0x3a, 0x36};
// How far from a cut point the beam's end cuts, in window points at the design size.
constexpr float kCutReach = 50;
// Each lens's cut point and the material it is cut from, in the order of cutting.
constexpr std::pair<const char*, const char*> kLenses[] = {{"node/node1", "jingpian_old"},
                                                           {"node/node2", "jingtong"}};

class Level3 : public support::LevelFixture {
protected:
    Level3() { openLevel(3); }

    // Leaves the second lens uncut, so the laser still has work to do afterwards.
    void cutFirstLens() {
        const Node* laser = reach("ygt_jiguang");
        carry(laser, named("node/node1"), kBeamEnd);
    }

    void playUntilRolled() {
        ASSERT_TRUE(playUntil([this] { return shown(HuaDong::kName); }));
        // The condition acts as well as asks: each time it is tried it traces the swipe guide,
        // until a trace is accepted.
        ASSERT_TRUE(waitUntil([this] { return traceSwipeGuide(); }));
    }

    // Strokes from the board's centre to its left edge and lets go. The right half gets no stroke
    // of its own, which keeps the glue short of what the level asks for.
    void strokeAcrossBoard() {
        const Rect board = named("2/jiaoshui")->boxInWindow();
        ASSERT_TRUE(grab(usable("shuazi"), kBristles));
        moveTipTo(board.center());
        moveTipTo({board.left(), board.center().y});
        letGo();
    }

    void slideFocusTo(int percent) {
        const Rect track = shown("slider")->boxInWindow();
        // Turns a percentage into a place on the track: with a left edge at 200 and a width of
        // 400, 50 percent is tapped at x = 400.
        tap(Vec2{track.left() + track.size.width * static_cast<float>(percent) / 100, track.center().y});
        step();
    }

    static float gluedPercent() {
        // The canvas is opened by name at each call, so this reads what the brush has left there
        // by now, and also whether the glue was cleared when the level is entered again.
        return Canvas{"uhy_3/1/iju_zhibanda0.png"}.percentOf("uhy_3/1/iju_zhibanda1.png");
    }

    // Adds up the differences of the three channels, which must stay below 60. The mark (242, 80,
    // 122) and the outline (91, 58, 54) are 151 + 22 + 68 = 241 apart, so no pixel can count as
    // both.
    static bool isNear(Color pixel, Color colour) {
        return std::abs(pixel.red - colour.red) + std::abs(pixel.green - colour.green) +
                   std::abs(pixel.blue - colour.blue) <
               60;
    }

    /// The radius, in window points, of the dashed cutting mark drawn around the cut point: along each ray
    /// from the point, the first pixel of the mark's colour before the blank's outline.
    float drawnMarkRadius(const Node* point) {
        const Image screen = game().picture();
        const Vec2 centre = point->positionInWindow();
        std::vector<float> radii;
        // Steps of 3 degrees give 120 rays. The mark is dashed, so many of them pass through a gap
        // and add no radius; more than 40 hits are asked for below.
        for (int degrees = 0; degrees < 360; degrees += 3) {
            const Vec2 ray = Vec2{std::cos(degrees * kPi / 180), std::sin(degrees * kPi / 180)};
            for (float radius = 4; radius < 150; radius += 0.5f) {
                // Window points count upwards from the bottom and picture rows downwards from the
                // top, hence the turned row: in a picture 768 high, y = 100 is row 667.
                const Vec2 at = centre + ray * radius;
                const Color pixel =
                    screen.at(static_cast<int>(at.x), screen.height() - 1 - static_cast<int>(at.y));
                if (isNear(pixel, kOutline)) break;
                if (isNear(pixel, kCutMark)) {
                    radii.push_back(radius);
                    break;
                }
            }
        }
        EXPECT_GT(radii.size(), 40u) << "the mark is a dashed circle";
        // EXPECT_GT lets the function go on after a failure, so an empty list must be caught
        // before the median is taken. The 0 returned then fails the caller's check on the radius.
        if (radii.empty()) return 0;
        // Takes the median, so a few rays that met the colour somewhere else don't shift the
        // result as they would shift a mean.
        std::ranges::nth_element(radii, radii.begin() + radii.size() / 2);
        return radii[radii.size() / 2];
    }

    /// Brings the beam's end from beside the blank onto its mark and once round along it.
    void traceMarkWithBeam(const Node* point) {
        // The first pixel found lies on the inner edge of the stroke.
        const float radius = drawnMarkRadius(point) + 1;
        ASSERT_GT(radius, 20) << "a mark, not the sparkle in the middle";
        ASSERT_TRUE(grab(usable("ygt_jiguang"), kBeamEnd));
        traceCircleWithHeldBeam(point->positionInWindow(), radius);
    }

    void traceCircleWithHeldBeam(Vec2 centre, float radius) {
        // Starts 90 points outside the circle, to the right, and comes in to angle 0. The tool
        // must already be held by its beam's end.
        moveTipTo(centre + Vec2{radius + 90, 0});
        // The cut takes the copy out of the hand, which ends the round early. Without a cut the
        // loop makes the full circle, 91 stops from 0 to 360 degrees.
        for (int degrees = 0; degrees <= 360 && heldCopy(); degrees += 4) {
            const float angle = static_cast<float>(degrees) * kPi / 180;
            moveTipTo(centre + Vec2{std::cos(angle), std::sin(angle)} * radius, 4);
        }
        letGo();
    }

    /// The pixels of the cutting mark's colour where the beam cuts, which the mark lies in.
    std::vector<std::pair<int, int>> dashPixels(const Node* point) {
        const Image screen = game().picture();
        std::vector<std::pair<int, int>> dashes;
        forPixelsAround(point, screen, [&](int column, int row, float radius) {
            // The callback gets pixels up to 120 away, so the radius is narrowed here to the
            // beam's reach.
            if (radius < kCutReach && isNear(screen.at(column, row), kCutMark))
                dashes.emplace_back(column, row);
        });
        return dashes;
    }

    /// How far from the point the hint on it draws anything: the frame with it against the same frame
    /// without it.
    float hintReach(const Node* point) {
        // The hint lies in the effect layer, not under the point, and is found there by the
        // point's own name and tag.
        Node* hint = EffectLayer::getInstance()->child(point->name(), point->tag());
        if (!hint) return 0;
        const Image withHint = game().picture();
        // No time is passed between the two pictures, so that the hint is the difference between
        // them and nothing has moved. It is made visible again for the moments still to be looked
        // at.
        hint->setVisible(false);
        const Image withoutHint = game().picture();
        hint->setVisible(true);
        float reach = 0;
        forPixelsAround(point, withHint, [&](int column, int row, float radius) {
            const Color one = withHint.at(column, row);
            const Color other = withoutHint.at(column, row);
            // Takes the largest difference of the three channels and ignores up to 16, so that the
            // faintest traces of the hint don't widen its reach.
            if (std::max({std::abs(one.red - other.red), std::abs(one.green - other.green),
                          std::abs(one.blue - other.blue)}) > 16)
                reach = std::max(reach, radius);
        });
        return reach;
    }

    /// Calls back with each pixel within 120 of the point, and its distance from the point.
    static void forPixelsAround(const Node* point, const Image& screen,
                                const std::function<void(int, int, float)>& each) {
        constexpr int kAround = 120;
        const Vec2 centre = point->positionInWindow();
        // Turns the point's height into a picture row: with a height of 768 and y = 300 the middle
        // row is 468, and rows 348 to 587 are visited. Both loops are clipped to the picture, so a
        // point near the edge reads nothing outside it.
        const int middleRow = screen.height() - static_cast<int>(centre.y);
        for (int row = std::max(0, middleRow - kAround); row < std::min(screen.height(), middleRow + kAround);
             ++row) {
            for (int column = std::max(0, static_cast<int>(centre.x) - kAround);
                 column < std::min(screen.width(), static_cast<int>(centre.x) + kAround); ++column) {
                // Measures from the middle of the pixel, hence the halves: row 467 of 768 lies at
                // y = 300.5.
                const Vec2 at(static_cast<float>(column) + 0.5f,
                              static_cast<float>(screen.height() - row) - 0.5f);
                const float radius = (at - centre).length();
                // The loops cover a square whose corners are about 170 away; this cuts it down to
                // a circle.
                if (radius < kAround) each(column, row, radius);
            }
        }
    }

    static long sparklesOn(const std::string& name) {
        // Compares by name through the projection, so several sparkles on the same target are all
        // counted.
        return std::ranges::count(EffectLayer::getInstance()->children(), name,
                                  [](const Node* node) { return node->name(); });
    }
};

using Level3AtShape = support::LevelShapeFixture;
AT_EVERY_WINDOW_SHAPE(Level3AtShape);

TEST_P(Level3AtShape, IsWonFromTheMap) {
    ASSERT_TRUE(winLevel(3, GetParam()));
    EXPECT_TRUE(shown("nainai/kaixin") && shown("wangyuanjing/huawen"));
    EXPECT_FALSE(shown("nainai/wyh"));
}

TEST_P(Level3AtShape, IsWonWithTheFingerHeldThroughBothCutsAndTheScrew) {
    openLevel(3, GetParam());
    playUntilUsable("ygt_jiguang");
    pass(1_s);
    ASSERT_TRUE(grab(usable("ygt_jiguang"), kBeamEnd));
    moveTipTo(centerOf(named("node/node1")));
    // The copy leaves the hand while the lens is being cut and is back after 2.6 s under the same
    // finger, without a new press.
    EXPECT_FALSE(heldCopy());
    pass(1_s);
    screenshot("level3_cutting_big_lens");
    pass(1.6_s);
    ASSERT_TRUE(heldCopy());
    // The laser is in the hand again, yet its sound does not loop as it does after a fresh grab.
    EXPECT_THAT(audio().loops(), IsEmpty());
    moveTipTo(centerOf(named("node/node2")));
    pass(1_s);
    screenshot("level3_cutting_small_lens");
    waitFor("shuazi");
    moveTipTo(centerOf(named("2/jiaoshui")));
    letGo();
    EXPECT_FALSE(shown("ygt_jiguang"));

    playUntilUsable("luosidao");
    pass(1_s);
    ASSERT_TRUE(grab(usable("luosidao"), kBlade));
    moveTipTo(centerOf(named("luosi_xia")));
    pass(0.6_s);
    screenshot("level3_driving_screw");
    // The finger that drove the screw is still down when the tube arrives. Sliding it to the
    // tube's seat must not fit the tube, since the tube was never picked up.
    waitFor("zhitong_da_sy");
    slideTo(centerOf(named("zhitong_da")));
    letGo();
    EXPECT_FALSE(shown("zhitong_da"));
    EXPECT_TRUE(playToCelebration());
}

TEST_F(Level3, LaserCutsOnlyWithItsBeamOnTheLivePoint) {
    const Node* laser = reach("ygt_jiguang");
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(grab(laser, kBeamEnd));
        EXPECT_THAT(audio().loops(), ElementsAre(testing::EndsWith("saomiaoshexian.mp3")));
        // The second lens's point is not live before the first lens is cut. The next stop is 52
        // from the live point, just beyond the reach of 50.
        moveTipTo(centerOf(named("node/node2")));
        moveTipTo(centerOf(named("node/node1")) + Vec2{52, 0});
        letGo();
        EXPECT_THAT(audio().loops(), IsEmpty());
    }
    // The laser was taken up twice, and the second time must not add another sparkle to the first.
    EXPECT_EQ(sparklesOn("node1"), 1);
    EXPECT_TRUE(shown("jingpian_old") && shown("jingtong") && usable("ygt_jiguang"));
}

TEST_F(Level3, TracingTheDrawnMarkWithTheBeamCutsEachLens) {
    for (const auto& [point, material] : kLenses) {
        SCOPED_TRACE(material);
        reach("ygt_jiguang");
        pass(1_s);
        screenshot(std::string("level3_mark_on_") + material);
        traceMarkWithBeam(named(point));
        EXPECT_FALSE(shown(material));
        // The laser comes back after the first cut, the cardboard after the second; waiting for
        // either serves both rounds.
        ASSERT_TRUE(waitUntil([this] { return usable("ygt_jiguang") || shown("2/zhiban"); }));
    }
    EXPECT_TRUE(waitFor("2/zhiban"));
}

// While the laser is held its hint leaves every dash of the mark showing, and the beam cuts all the way out
// to the edge of what the hint draws.
TEST_F(Level3, LaserHintLeavesTheDashesShowingAndLiesWhereTheBeamCuts) {
    for (const auto& [path, material] : kLenses) {
        SCOPED_TRACE(material);
        reach("ygt_jiguang");
        pass(1_s);
        const Node* point = named(path);
        // Recorded before the laser is taken up, so these are the dashes as they look without its
        // hint.
        const auto dashes = dashPixels(point);
        ASSERT_GT(dashes.size(), 150u);

        ASSERT_TRUE(grab(usable("ygt_jiguang"), kBeamEnd));
        // Keeps the held laser itself off the dashes, which would otherwise be covered and counted
        // as lost.
        moveTipTo(kNowhere);
        screenshot(std::string("level3_laser_hint_on_") + material);
        float hintEdge = 0;
        // Moments spread over more than one coming and going of the hint.
        for (int moment = 0; moment < 12; ++moment) {
            const Image screen = game().picture();
            const auto kept = std::ranges::count_if(
                dashes, [&](auto pixel) { return isNear(screen.at(pixel.first, pixel.second), kCutMark); });
            EXPECT_EQ(kept, std::ssize(dashes)) << "dash pixels that keep their colour, moment " << moment;
            hintEdge = std::max(hintEdge, hintReach(point));
            pass(0.13_s);
        }
        ASSERT_GT(hintEdge, 20) << "the hint shows";

        traceCircleWithHeldBeam(point->positionInWindow(), hintEdge);
        EXPECT_FALSE(shown(material)) << "traced at " << hintEdge;
        // So that the other lens is looked at too.
        if (shown(material)) carry(reach("ygt_jiguang"), named(path), kBeamEnd);
        ASSERT_TRUE(waitUntil([this] { return usable("ygt_jiguang") || shown("2/zhiban"); }));
    }
}

TEST_F(Level3, HintSparkleStaysOnATargetThatIsStillSlidingIn) {
    for (const auto& [tool, target] : {std::pair{"ygt_jiguang", "node1"}, {"luosidao", "luosi_xia"}}) {
        SCOPED_TRACE(tool);
        ASSERT_TRUE(playUntil([&] { return named(tool); }));
        const Node* marked = named(target);
        ASSERT_TRUE(waitUntil([&] { return usable(tool); }));
        press(centerOf(usable(tool)));
        // This pointer is used again after the finger is lifted, so the sparkle has to outlive the
        // touch.
        const Node* sparkle = EffectLayer::getInstance()->child(target);
        ASSERT_TRUE(sparkle);
        const Vec2 caughtAt = marked->positionInWindow();
        letGo();
        pass(1_s);
        // The target must really have moved by more than 20 since the grab, or the check on the
        // sparkle below would prove nothing.
        ASSERT_GT((marked->positionInWindow() - caughtAt).length(), 20);
        EXPECT_THAT(sparkle->position(), IsAt(marked->positionInWindow()));
    }
}

TEST_F(Level3, LaserSnatchedWhileItFadesBackIsStillSpentByTheSecondCut) {
    cutFirstLens();
    // Pressed as soon as it is shown; the other tests go through reach or usable, which would let
    // the fading finish first.
    press(centerOf(waitFor("ygt_jiguang")));
    moveTipTo(centerOf(named("node/node2")), 100);
    moveTipTo(centerOf(named("node/node2")), 100);
    // Without the second cut the last check would say nothing about the laser being spent.
    ASSERT_FALSE(shown("jingtong"));
    letGo();
    pass(1_s);
    EXPECT_FALSE(shown("ygt_jiguang"));
}

TEST_F(Level3, TooLittleGlueKeepsTheBrushAndALooseScribbleIsEnough) {
    const Node* brush = reach("shuazi");
    strokeAcrossBoard();
    screenshot("level3_half_glued");
    EXPECT_GT(gluedPercent(), 10);
    EXPECT_TRUE(usable("shuazi"));
    // The step is not over yet: neither the swipe guide nor the other hint may come before there
    // is enough glue.
    EXPECT_FALSE(shown(HuaDong::kName) || shown("jiaoshui_tishi"));

    scribble(brush, named("2/jiaoshui"), kBristles, 60);
    EXPECT_FALSE(shown("shuazi"));
    // Exactly one guide, although the brush was used in two separate goes.
    EXPECT_EQ(allNamed(HuaDong::kName).size(), 1u);
}

TEST_F(Level3, LensesCannotBeTakenBeforeTheirTubeIsRolled) {
    cutFirstLens();
    pass(3_s);
    // The lens is already in sight, but the swipe guide was never traced, so it must refuse the
    // grab.
    EXPECT_FALSE(grab(waitFor("iju_jingpian1")));
}

TEST_F(Level3, LensFittedAtOnceLeavesNoHandAndNoSecondLens) {
    playUntilRolled();
    pass(0.3_s);
    press(centerOf(shown("iju_jingpian1")));
    ASSERT_TRUE(heldCopy());
    slideTo(centerOf(named("2/zhitong_jingpian")));
    // Fitting happens on the slide itself: the copy is gone before the finger is lifted.
    ASSERT_FALSE(heldCopy());
    letGo();
    pass(1_s);
    EXPECT_FALSE(shown("move_head"));
    EXPECT_FALSE(shown("iju_jingpian1"));
}

TEST_F(Level3, PiecesDroppedInTheWrongPlaceFlyBackAndCountNothing) {
    playUntilRolled();
    // Listed in the order in which the level hands them out, because the loop plays on from one
    // piece to the next without opening the level again.
    const std::pair<const char*, const char*> piecesAndSeats[] = {{"iju_jingpian1", "2/zhitong_jingpian"},
                                                                  {"pijin", "2/zhitong_pitao"},
                                                                  {"zhitong_da_sy", "zhitong_da"},
                                                                  {"zhitong_xiao_sy", "zhitong_xiao"}};
    for (const auto& [name, seat] : piecesAndSeats) {
        SCOPED_TRACE(name);
        const Node* piece = reach(name);
        const Vec2 place = piece->positionInWindow();
        ASSERT_TRUE(grab(piece, kMiddle));
        // A piece fits as soon as it is slid onto its seat, so the path matters as well as its
        // end: first straight up or down to the height of the far point, then across.
        slideTo({place.x, kNowhere.y});
        slideTo(kNowhere);
        screenshot(std::string("level3_holding_") + name);
        letGo();
        pass(2_s);
        EXPECT_EQ(usable(name), piece);
        EXPECT_THAT(piece->positionInWindow(), IsAt(place));
        // A seat that has been filled is usable; one that still waits is only shown.
        EXPECT_TRUE(shown(seat) && !usable(seat)) << "the seat goes on flashing";
    }
}

TEST_F(Level3, FittedTubesSlideOntoTheStandWhereTheLayoutPutsThem) {
    for (const auto& [tool, seat] :
         {std::pair{"zhitong_da_sy", "zhitong_da"}, {"zhitong_xiao_sy", "zhitong_xiao"}}) {
        SCOPED_TRACE(tool);
        const Node* piece = reach(tool);
        const Node* place = named(seat);
        // Noted before the tube is fitted, as the place the seat must be back at once its slide of
        // up to 1.1 s is over.
        const Vec2 onTheStand = place->positionInWindow();
        ASSERT_TRUE(grab(piece));
        slideTo(centerOf(place));
        ASSERT_TRUE(usable(seat));
        pass(1.1_s);
        screenshot(std::string("level3_fitted_") + seat);
        EXPECT_THAT(place->positionInWindow(), IsAt(onTheStand));
        lift();
    }
}

TEST_F(Level3, EachPatternGoesOnTheTelescopeAndTheFirstBringsOk) {
    ASSERT_TRUE(playUntil([this] { return openList(); }));
    EXPECT_FALSE(shown("huawen") || shown("btn_ok"));
    for (int number = 1; number <= 6; ++number) {
        ASSERT_TRUE(chooseFromList(number));
        pass(1.5_s);
        screenshot("level3_pattern" + std::to_string(number));
        // The choice is checked twice, as the number kept in the data manager and as the picture
        // on the telescope.
        EXPECT_EQ(DataManager::getInstance()->getGK3HuaWenZUPAGAME(), number);
        EXPECT_EQ(static_cast<Sprite*>(waitFor("huawen"))->picture(),
                  "uhy_3/wyj/iju_huawen" + std::to_string(number) + ".png");
        EXPECT_TRUE(usable("btn_ok"));
    }
}

TEST_F(Level3, BlurFollowsTheSliderAndThePhotoButtonComesFrom38To62) {
    // The expected opacity is 255 times the distance from 50, divided by 50, with the fraction
    // dropped: 20 percent gives 255 * 30 / 50 = 153, 37 gives 66 and 38 gives 61.
    const auto expectBlur = [this](int percent, int opacity) {
        slideFocusTo(percent);
        screenshot("level3_focus" + std::to_string(percent));
        ASSERT_EQ(allNamed("mohu").size(), 4u);
        for (const Node* likeness : allNamed("mohu")) EXPECT_EQ(likeness->opacity(), opacity) << percent;
    };
    // Comes at the sharp range from below and then from above. The level is opened anew for each,
    // because the button stays once it has come, even when the view is blurred again.
    for (const auto& [tooBlurred, sharpEnough] : {std::pair{37, 38}, {63, 62}}) {
        openLevel(3);
        reach("slider");
        expectBlur(0, 255);
        expectBlur(20, 153);
        expectBlur(tooBlurred, 66);
        EXPECT_FALSE(shown("save"));
        expectBlur(sharpEnough, 61);
        EXPECT_TRUE(shown("save"));
        expectBlur(50, 0);
        expectBlur(100, 255);
        EXPECT_TRUE(shown("save"));
    }
}

TEST_F(Level3, SliderWaitsUntilItHasFadedIn) {
    ASSERT_TRUE(playUntil([this] { return named("slider"); }));
    const auto* slider = static_cast<Slider*>(waitFor("slider"));
    // A touch this early must leave the slider at 0; the same touch works half a second later.
    slideFocusTo(50);
    EXPECT_EQ(slider->percent(), 0);
    pass(0.5_s);
    slideFocusTo(50);
    EXPECT_EQ(slider->percent(), 50);
}

TEST_F(Level3, OnePhotoIsTakenAndOkFollowsIt) {
    const Vec2 button = centerOf(reach("save"));
    EXPECT_FALSE(shown("btn_ok"));
    tap(button);
    ASSERT_TRUE(view<PrintScreenView>());
    ASSERT_TRUE(playUntil([this] { return !view<PrintScreenView>(); }));
    // The button's place was noted beforehand, so the second tap lands there whether or not a
    // button is left. It must not open another photo.
    tap(button);
    EXPECT_FALSE(view<PrintScreenView>() || shown("slider"));
    EXPECT_TRUE(usable("btn_ok"));
}

TEST_P(Level3AtShape, SkyCoversTheWindowAndMoonsComeRoundUnseenAtTheRim) {
    openLevel(3, GetParam());
    playUntilUsable("slider");
    const Rect sky = shown("tiankong")->boxInWindow();
    EXPECT_TRUE(sky.left() < 1 && sky.bottom() < 1 && sky.right() > GetParam().width - 1 &&
                sky.top() > GetParam().height - 1);

    const Rect rim = shown("rim")->boxInWindow();
    const Node* moon = shown("yue1");
    // Waits until the moon has all but left the rim on the left; four steps later its left edge
    // must be at the rim's right edge, so it has come round.
    ASSERT_TRUE(waitUntil([&] { return moon->boxInWindow().right() < rim.left() + 2; }));
    step(4);
    EXPECT_NEAR(moon->boxInWindow().left(), rim.right(), 6);
}

// The sky is drawn once as it is and once without its parts; outside the rim the two must not differ by more
// than the rounding of a blend.
TEST_F(Level3, NothingOfTheNightSkyShowsOutsideTheRim) {
    const auto differs = [](Color one, Color other) {
        return std::max({std::abs(one.red - other.red), std::abs(one.green - other.green),
                         std::abs(one.blue - other.blue)}) > 4;
    };
    const auto showSky = [this](bool shown) {
        // Uses named, because shown would not find the parts again once they are hidden.
        for (const char* part : {"tiankong", "xingxing", "yue1", "yue2"}) named(part)->setVisible(shown);
    };
    for (const Size window : {Size{1024, 768}, Size{2520, 1080}}) {
        SCOPED_TRACE(window.width);
        openLevel(3, window);
        playUntilUsable("slider");
        const Rect rim = shown("rim")->boxInWindow();
        const Vec2 centre = rim.center();
        const float radius = rim.size.width / 2;
        // Moments spread over a moon's whole way round.
        for (int moment = 0; moment < 4; ++moment) {
            const Image sky = game().picture();
            showSky(false);
            // Taken at the same moment as the first picture, so the moons stand in the same place
            // in both.
            const Image withoutSky = game().picture();
            showSky(true);
            long showing = 0;
            for (int y = 0; y < sky.height(); ++y) {
                for (int x = 0; x < sky.width(); ++x) {
                    const Vec2 point(static_cast<float>(x) + 0.5f,
                                     static_cast<float>(sky.height() - y) - 0.5f);
                    // Adds 1 for each pixel that lies outside the rim's circle and changes with
                    // the sky.
                    showing +=
                        (point - centre).length() > radius && differs(sky.at(x, y), withoutSky.at(x, y));
                }
            }
            EXPECT_EQ(showing, 0) << "pixels of the sky outside the rim, moment " << moment;
            pass(7_s);
        }
    }
}

TEST_F(Level3, LeavingInTheMiddleStartsClean) {
    const Vec2 barPlace = centerOf(shown("mainbtn_set_on"));
    ASSERT_TRUE(grab(reach("ygt_jiguang")));
    leaveAndComeBack();
    // The finger that held the laser is lifted only after the level has been entered again, and
    // must stir nothing in it.
    lift();
    EXPECT_THAT(audio().loops(), IsEmpty());
    EXPECT_THAT(centerOf(shown("mainbtn_set_on")), IsAt(barPlace));

    reach("shuazi");
    strokeAcrossBoard();
    leaveAndComeBack();
    reach("shuazi");
    // Half a coat was left on the board before leaving; none of it may be there on the way back
    // in.
    EXPECT_EQ(gluedPercent(), 0);
    EXPECT_TRUE(playToCelebration());
}

}  // namespace
