/*
 * Plays level 1 from the map to its celebration and looks closely at the parts in between: the
 * first dialogue, sewing with the needle, the swipe hints and dressing the mother. Helpers play
 * the level up to a stage, so a test begins in the state a player would have reached. Many checks
 * sit on either side of a moment in time, which ties them to the length of the level's animations.
 */
#include "engine/render/image.h"
#include "engine/scene/sprite.h"
#include "frame/button_layer.h"
#include "frame/data_manager.h"
#include "frame/loading_view.h"
#include "kit/hints/swipe_guide.h"
#include "kit/lists/item_list.h"
#include "kit/lists/tool_box.h"
#include "levels/level_scene.h"
#include "support/player/level_fixture.h"

using namespace engine;
using namespace frame;
using namespace testing;
using support::IsAt;

namespace {

using Level1AtShape = support::LevelShapeFixture;
AT_EVERY_WINDOW_SHAPE(Level1AtShape);

TEST_P(Level1AtShape, IsWonFromTheMap) {
    EXPECT_TRUE(winLevel(1, GetParam()));
    EXPECT_THAT(audio().loops(), IsEmpty());
    EXPECT_NEAR(named("mama")->scaleX(), 0.5f, 0.006f);
    EXPECT_THAT(named("luna")->position(), IsAt({324, 275}));
}

class Level1 : public support::LevelFixture {
protected:
    // Passed to grab() so that moveTipTo() brings the needle's point, rather than its middle, onto
    // a seam.
    static constexpr Vec2 kNeedlePoint{0, 1};

    void reachSewing() {
        openLevel(1);
        playUntilUsable("root/zhen");
        pass(1_s);
    }

    // ASSERT_TRUE needs a function returning void, and a failure leaves just this helper; the
    // calling test runs on.
    void reachDressing() {
        openLevel(1);
        ASSERT_TRUE(playUntil([&] { return view<kit::ToolView>()->isVisible(); }));
        pass(0.5_s);
    }

    void openListOf(const std::string& part) {
        tap("tool1/" + part);
        pass(0.6_s);
    }

    // The file name without folder and extension tells what is worn: a picture uhy_xie3.png gives
    // uhy_xie3.
    std::string worn(const std::string& part) {
        return std::filesystem::path(static_cast<Sprite*>(named("mama/" + part))->picture()).stem();
    }

    // The bar leaves by moving out of the window, so the centre of its next button stands for the
    // whole bar.
    bool isBarInPlace() {
        return Rect{{}, windowSize()}.contains(centerOf(ButtonLayer::getInstance()->nextItem()));
    }
};

TEST_F(Level1, TheFirstDialogueOpensAsTheCharactersArriveWithItsNamePlateInTheLanguage) {
    for (const auto& [language, plate] :
         {std::pair{LANGUAGE_TYPE::Chinese, "Mother_zh.png"}, {LANGUAGE_TYPE::Japanese, "Mother_eg.png"}}) {
        // Each language gets its own empty home, so nothing saved in the first round reaches the
        // second.
        puppet::TemporaryFolder home;
        launch({.scene = CURRENTSCENE::Level1, .language = language, .home = home.path()});
        // The dialogue is due two seconds in: no text at 1.9, text at 2.0, with the mother already
        // in her place.
        pass(1.9_s);
        EXPECT_EQ(shown("text"), nullptr);
        pass(0.1_s);
        EXPECT_NE(shown("text", 1), nullptr);
        EXPECT_THAT(named("mama")->position(), IsAt({700, 260}));
        EXPECT_THAT(static_cast<Sprite*>(shown("name"))->picture(), EndsWith(plate));
    }
}

TEST_F(Level1, ASeamIsSewnByTheNeedlesPointAndKeepsTheNeedleForAWhile) {
    reachSewing();
    ASSERT_TRUE(grab(usable("root/zhen"), kNeedlePoint));
    EXPECT_TRUE(shown("uhy_blx1") && shown("uhy_blx2") && !shown("uhy_blx3"));
    // The third mark is not shown yet, so crossing it must leave the needle in the hand; the
    // second mark then takes it.
    moveTipTo(centerOf(named("uhy_blx3")) - Vec2{0, 300});
    moveTipTo(centerOf(named("uhy_blx3")));
    ASSERT_NE(heldCopy(), nullptr);
    moveTipTo(centerOf(named("uhy_blx2")), 1000);
    ASSERT_EQ(heldCopy(), nullptr);
    const long hit = game().stepCount();
    // Takes a time since the hit, not a length to wait. The steps used by moving and lifting count
    // too, so passUntil(2.7) after passUntil(2.6) steps a tenth of a second.
    const auto passUntil = [&](Seconds time) { step(hit + std::lround(time / kStep) - game().stepCount()); };

    // The hidden needle sews nothing.
    moveTipTo(centerOf(named("uhy_blx1")), 1000);
    lift();
    EXPECT_NE(shown("uhy_blx1"), nullptr);

    passUntil(0.45_s);
    EXPECT_THAT(audio().loops(), IsEmpty());
    passUntil(2.6_s);
    // The sewing sound still loops at 2.6 seconds and has stopped by 2.7, when the seam is fully
    // drawn.
    EXPECT_THAT(audio().loops(), ElementsAre(EndsWith("zhen2.mp3")));
    passUntil(2.7_s);
    EXPECT_THAT(audio().loops(), IsEmpty());
    EXPECT_EQ(named("uhy_xuxian3")->opacity(), 255);
    passUntil(3.4_s);
    // The needle comes back later than the seam is finished: it cannot be taken at 3.4 seconds but
    // can at 3.55.
    EXPECT_FALSE(grab(named("root/zhen")));
    passUntil(3.55_s);
    EXPECT_TRUE(grab(named("root/zhen")));
    EXPECT_EQ(shown("uhy_blx2"), nullptr);
}

// Whether the sprite's picture is solid at this point of its own space; faint edges are not.
bool isSolidAt(const Sprite* sprite, const Image& picture, Vec2 point) {
    const float across = point.x / sprite->size().width;
    // Rounding down instead of cutting off the fraction keeps a point just left of the picture at
    // column -1, outside; a cast alone would move it to column 0.
    const int column =
        static_cast<int>(std::floor((sprite->isFlipped() ? 1 - across : across) * picture.width()));
    // Sprite space counts upwards and picture rows count downwards. At y 37.5 of a sprite 50 high,
    // a picture of 100 rows is read at row 25.
    const int row = static_cast<int>(std::floor((1 - point.y / sprite->size().height) * picture.height()));
    // The bounds check must come first, because the cover is asked about points well outside it.
    return picture.contains(column, row) && picture.at(column, row).alpha >= 128;
}

// The pixels of the stitches that a solid pixel of the cover hides.
int hiddenPixels(const Sprite* stitches, const Sprite* cover) {
    const Image seam = Image::load(stitches->picture());
    const Image over = Image::load(cover->picture());
    const Size size = stitches->size();
    int hidden = 0;
    for (int row = 0; row < seam.height(); ++row) {
        for (int column = 0; column < seam.width(); ++column) {
            // Aims at the middle of each pixel. With 100 rows on a height of 50, row 0 lies at y
            // 49.75, just inside the top edge. The point then goes through window space, so the
            // position, turn and scale of both sprites count.
            const Vec2 point{(column + 0.5f) * size.width / seam.width(),
                             (seam.height() - row - 0.5f) * size.height / seam.height()};
            if (isSolidAt(stitches, seam, point) &&
                isSolidAt(cover, over, cover->toLocal(stitches->toWindow(point))))
                ++hidden;
        }
    }
    return hidden;
}

// One swipe: the names of its hand and scissors nodes, and the seams that must stay uncovered
// while it is shown.
struct SwipeHints {
    const char* hand;
    const char* scissors;
    std::vector<const char*> seamsInSight;
};

// Either lower seam may be sewn last, so no swipe's arrow, hand or scissors may lie on a seam still there.
TEST_F(Level1, TheSwipeHintsLeaveTheSewnSeamsInSight) {
    reachSewing();
    ASSERT_TRUE(playUntil([this] { return shown(kit::HuaDong::kName); }));
    for (const SwipeHints& hints : {SwipeHints{"shou1", "jiantou_zuo", {"uhy_xuxian3", "uhy_xuxian4"}},
                                    SwipeHints{"shou2", "jiantou_you", {"uhy_xuxian4"}}}) {
        pass(0.6_s);
        Node* arrow = static_cast<kit::HuaDong*>(shown(kit::HuaDong::kName))->ui("bg");
        for (const char* seam : hints.seamsInSight) {
            const auto* stitches = static_cast<Sprite*>(shown(seam));
            ASSERT_NE(stitches, nullptr) << seam;
            for (const Node* cover : {arrow, shown(hints.hand), shown(hints.scissors)}) {
                ASSERT_NE(cover, nullptr);
                EXPECT_EQ(hiddenPixels(stitches, static_cast<const Sprite*>(cover)), 0)
                    << seam << " under " << cover->name();
            }
        }
        screenshot(std::string("level1_swipe_") + hints.hand);
        // Finishing this swipe brings on the next one, which the second round examines.
        ASSERT_TRUE(traceSwipeGuide());
    }
}

TEST_F(Level1, LeavingWithTheNeedleInHandLeavesNothingBehind) {
    reachSewing();
    // A second finger rests on the next button from before the needle is taken until after the
    // scene change.
    press(centerOf(ButtonLayer::getInstance()->nextItem()), 1);
    ASSERT_TRUE(grab(usable("root/zhen"), kNeedlePoint));
    moveTipTo(centerOf(named("uhy_blx1")));
    pass(1_s);
    // The change comes while the needle is in use and both fingers are down. Their later move and
    // lifts must not disturb the new scene, which is then played to its end.
    ScreenManager::getInstance()->changeScene(CURRENTSCENE::Level1);
    slideTo({300, 300});
    lift();
    lift(1);
    ASSERT_TRUE(waitUntil([&] { return !view<LoadingView>(); }));
    EXPECT_THAT(audio().loops(), IsEmpty());
    EXPECT_TRUE(isBarInPlace());
    EXPECT_TRUE(playToCelebration());
}

TEST_F(Level1, EveryItemCanBeWornAndTakenOffAgain) {
    // Ties a tool on the bar to the getter that stores its choice and to the picture shown when
    // nothing of that kind is worn.
    struct Part {
        std::string name;
        int (DataManager::*choice)() const;
        std::string none;
    };
    reachDressing();
    EXPECT_TRUE(isBarInPlace());
    // The shoes have to come last, since the bar leaves once they are chosen, as the final check
    // states.
    for (const Part& part : {Part{"zhuangshi", &DataManager::getGK1ZhuangShiZUPAGAME, "uhy_zhuangshi0"},
                             Part{"yaodai", &DataManager::getGK1YaoDaiZUPAGAME, "uhy_yaodai0"},
                             Part{"pijian", &DataManager::getGK1PiJianZUPAGAME, "uhy_pijian0"},
                             Part{"xie", &DataManager::getGK1XieZUPAGAME, "uhy_xiemr"}}) {
        openListOf(part.name);
        // Numbers 1 to 6 replace one another and the closing 0 takes the item off, so the next
        // part starts with nothing worn from this one.
        for (int number : {1, 2, 3, 4, 5, 6, 0}) {
            const std::string digit = std::to_string(number);
            SCOPED_TRACE(part.name + digit);
            ASSERT_TRUE(chooseFromList(number));
            EXPECT_EQ((DataManager::getInstance()->*part.choice)(), number);
            EXPECT_EQ(worn(part.name), number > 0 ? "uhy_" + part.name + digit : part.none);
            // Only a belt changes the dress picture; taking the belt off brings the wide one back.
            EXPECT_EQ(worn("yifu"), part.name == "yaodai" && number > 0 ? "uhy_yifuhao" : "uhy_yifuhaopang");
            // The cape has a back piece that follows it: cape 3 gives uhy_pijianh3 behind, no cape
            // gives uhy_pijian0.
            EXPECT_EQ(worn("pijianhou"),
                      part.name == "pijian" && number > 0 ? "uhy_pijianh" + digit : "uhy_pijian0");
            EXPECT_EQ(listHasChoice(), number > 0);
            pass(3.5_s);
            screenshot("outfit_" + part.name + digit);
        }
    }
    EXPECT_EQ(usable("tool1/xie"), nullptr) << "the bar makes way for the shoes";
}

TEST_F(Level1, ASecondTapOnAToolHidesItsListAndAThirdBringsItBackAsItWas) {
    reachDressing();
    openListOf("yaodai");
    ASSERT_TRUE(chooseFromList(1));
    openListOf("yaodai");
    EXPECT_EQ(openList(), nullptr);
    openListOf("yaodai");
    EXPECT_TRUE(listHasChoice());
}

TEST_F(Level1, TheOutfitCanBeAcceptedWithNothingChosen) {
    reachDressing();
    EXPECT_NEAR(named("mama")->scaleX(), 0.46f, 0.006f);
    tap("btn_ok");
    pass(0.6_s);
    EXPECT_NE(shown("text", 3), nullptr);
    EXPECT_TRUE(playToCelebration());
    EXPECT_EQ(worn("yifu"), "uhy_yifuhaopang");
}

TEST_F(Level1, TheButtonBarReturnsWhenAnUpperSeamTakesTheNeedle) {
    reachSewing();
    // Plays on until the right sleeve piece is gone and the needle is free again, which is when
    // the upper seams are left to sew.
    ASSERT_TRUE(playUntil([this] { return !shown("xiuzi_you") && usable("root/zhen"); }));
    pass(1_s);
    ASSERT_TRUE(grab(usable("root/zhen"), kNeedlePoint));
    pass(0.5_s);
    // The bar stays out of the window while the needle is held, and is back half a second after
    // the seam has taken it.
    EXPECT_FALSE(isBarInPlace());
    moveTipTo(centerOf(named("uhy_blx3")), 1000);
    pass(0.5_s);
    EXPECT_FALSE(named("drop_view"));
    EXPECT_TRUE(isBarInPlace());
}

TEST_F(Level1, TheMotherCanBeBroughtClose) {
    launch({.scene = CURRENTSCENE::Level1});
    pass(2_s);
    screen<levels::LevelScene>()->scaleBig(true);
    pass(0.5_s);
    EXPECT_THAT(named("mama")->position(), IsAt({512, -60}));
    EXPECT_NEAR(named("mama")->scaleX(), 1, 0.001f);
}

}  // namespace
