/*
 * Plays the fifth level with simulated fingers and checks what is seen and heard at each stage. A
 * test opens or launches the level, finds a tool by its node name, then grabs, moves and lifts it,
 * while pass() lets game time run between the steps. The shape suite takes its window size from
 * GetParam(); the Level5 fixture adds helpers for the list, the nails and the pixels. Some tests
 * also look at shared state, the pictures in DrawManager and the choices in DataManager, before
 * and after the steps that should change it.
 */
#include <array>
#include <cmath>
#include <numbers>

#include "engine/widgets/loading_bar.h"
#include "frame/data_manager.h"
#include "frame/sound_manager.h"
#include "kit/lists/item_list.h"
#include "kit/opacity.h"
#include "kit/paint/draw_manager.h"
#include "support/player/level_fixture.h"

using namespace engine;
using namespace kit;
using namespace testing;

namespace {

// Grip points are shares of the tool's size counted from its bottom left, so {0, 1} is the top
// left corner and {0, 0}, used for the knife, the bottom left.
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kHammerFace{0.15f, 0.61f};
constexpr const char* kUntracedWheel = "uhy_5/1/iju_lun0.png";
constexpr const char* kUnpaintedWheel = "uhy_5/2/iju_huawen0.png";

class Level5 : public support::LevelFixture {
protected:
    // The static_cast checks nothing, so call this only once the level has loaded jdt/loading as a
    // LoadingBar.
    float progress() { return static_cast<LoadingBar*>(named("jdt/loading"))->percent(); }
    std::size_t standingNails() { return allShown("dingzi_node/iju_luosi1").size(); }

    void choose(int number) {
        // A failed fatal assertion leaves only this helper, not the test that called it, so the
        // test's next lines still run. The same holds for confirm().
        ASSERT_TRUE(waitUntil([this] { return openList(); }));
        ASSERT_TRUE(chooseFromList(number));
        pass(1_s);
    }

    void confirm() {
        ASSERT_TRUE(workThroughList());
        pass(2_s);
    }

    static bool isFresh(const char* canvas) {
        // Compares the picture in memory with the same file loaded again, so a stroke that changes
        // even one pixel makes the canvas no longer fresh.
        return std::ranges::equal(DrawManager::getInstance()->getInitImageIcon(canvas)->pixels(),
                                  Image::load(canvas).pixels());
    }

    /// How many of the pixels on the screen, within the node's box, have just that colour.
    int pixelsOf(Color color, const Node* node) {
        const Image screen = game().picture();
        const Rect box = node->boxInWindow();
        int count = 0;
        for (int y = 0; y < screen.height(); ++y) {
            for (int x = 0; x < screen.width(); ++x) {
                // Picture rows count down from the top while window points count up from the
                // bottom, hence the flip: in a picture 680 high, row 0 is looked up at y 680. The
                // match is exact, so blended edge pixels do not count.
                count += box.contains(Vec2(x, screen.height() - y)) && screen.at(x, y) == color;
            }
        }
        return count;
    }
};

using Level5AtShape = support::LevelShapeFixture;
AT_EVERY_WINDOW_SHAPE(Level5AtShape);

TEST_P(Level5AtShape, IsWonFromTheMapWithEverybodyOutOfTheWayMeanwhile) {
    openLevel(5, GetParam());
    playUntilUsable("root/po");
    for (const char* name : {"nainai", "luna", "gougou", "bayinhe"}) {
        // A left edge at or past the window's width puts the whole figure out of view on the
        // right.
        EXPECT_GE(named(name)->boxInWindow().left(), GetParam().width) << name;
    }

    ASSERT_TRUE(playToCelebration());
    for (const char* name : {"nainai/kaixin", "luna", "gougou/kaixin"}) EXPECT_TRUE(usable(name)) << name;
    EXPECT_FALSE(usable("bayinhe"));
}

// The carved piece and the leftover are wood to the end: never see-through while any of them is in the
// window, and out of it by the time the next template comes.
TEST_P(Level5AtShape, TheCarvedPiecesLeaveWholeAndOutOfSight) {
    const auto seenOpacity = [](const Node* node) {
        float seen = 1;
        // Opacity multiplies down the tree, so the node's own value is not enough: 128 on a piece
        // under a parent at 128 is seen at about a quarter.
        for (; node; node = node->parent()) seen *= node->opacity() / 255.0f;
        return seen;
    };
    openLevel(5, GetParam());
    const Node* knife = reach("root/kedao");
    ASSERT_TRUE(grab(knife, Vec2{0, 0}));
    const Vec2 middle = centerOf(named("root/tuan"));
    for (int cut = 0; cut < 250; ++cut) moveTipTo(middle + Vec2(cut % 2 * 5, 0), 2000);
    // The loop below still asks the pieces isInScene() when they have been taken out, so they are
    // held by Ref and not by plain pointers.
    const std::array<engine::Ref<Node>, 2> pieces{named("root/huawen"), named("root/shengyu")};
    lift();

    const Rect window{{0, 0}, GetParam()};
    std::array<Rect, 2> lastSeen;
    for (int frame = 0; pieces[0]->isInScene(); ++frame) {
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // Noted before each step, so when the loop ends this is the box from the last frame in
            // which the first piece was in the scene. Opacity is checked only while the box
            // touches the window.
            lastSeen[i] = pieces[i]->boxInWindow();
            if (!lastSeen[i].intersects(window)) continue;
            ASSERT_GE(seenOpacity(pieces[i]), kInert / 255.0f) << pieces[i]->name() << " at frame " << frame;
        }
        step();
    }
    for (const Rect& box : lastSeen) EXPECT_FALSE(box.intersects(window));
}

TEST_F(Level5, GrandmaCriesUntilLunaSpeaks) {
    launch({.scene = frame::CURRENTSCENE::Level5});
    // Launched directly so that time counts from the start of the scene. The change from crying to
    // speech must fall between 4.1 and 4.35 seconds.
    pass(4.1_s);
    EXPECT_THAT(audio().loops(), ElementsAre(HasSubstr("tongkunv2")));
    EXPECT_FALSE(shown("text"));
    pass(0.25_s);
    EXPECT_THAT(audio().loops(), IsEmpty());
    EXPECT_TRUE(shown("text", 1));
}

TEST_F(Level5, EachTemplateStartsUntracedAndOneLooseScribbleTracesIt) {
    openLevel(5);
    // The pictures stand in the order the templates come, and the first two rounds use the same
    // one. The second round therefore also shows that the canvas was wiped after the first
    // tracing.
    for (const char* untraced : {kUntracedWheel, kUntracedWheel, "uhy_5/1/iju_jia0.png"}) {
        const Node* pencil = reach("root/qianbi");
        EXPECT_EQ(pictureOf("root/tuan"), untraced);
        EXPECT_TRUE(isFresh(untraced));
        scribble(pencil, named("root/tuan"), kTopLeft, 58);
        ASSERT_EQ(pencil->opacity(), kSpent) << untraced;
    }
}

TEST_F(Level5, TracingGoesOnWhereThePencilWasLifted) {
    openLevel(5);
    const Node* pencil = reach("root/qianbi");
    carry(pencil, named("tuan"), kTopLeft);
    const float traced = progress();
    EXPECT_THAT(traced, AllOf(Gt(0), Lt(30)));

    pass(1_s);
    EXPECT_FALSE(shown("kedao"));
    ASSERT_TRUE(grab(pencil));
    // Grabbing alone must add nothing, so the value is compared exactly with the one read before
    // the lift.
    EXPECT_EQ(progress(), traced);
}

TEST_F(Level5, TheKnifeNeeds250MovesOnTheShape) {
    openLevel(5);
    const Node* knife = reach("root/kedao");
    const engine::Ref board = named("root/muban");
    const auto wiggleAt = [this](Vec2 point, int moves) {
        for (int move = 0; move < moves; ++move) moveTipTo(point + Vec2(move % 2 * 5, 0), 2000);
    };
    ASSERT_TRUE(grab(knife, Vec2{0, 0}));
    // This point lies off the shape, so the 20 moves here must leave the count at nought;
    // otherwise the 249 below would finish the cut early.
    wiggleAt({780, 40}, 20);
    EXPECT_EQ(board->opacity(), kActive);

    wiggleAt(centerOf(board), 249);
    EXPECT_EQ(board->opacity(), 1);
    // The last of the 249 moves has index 248 and ends on the centre itself. Going there again
    // would not move the tip, so the 250th move goes 20 units higher.
    wiggleAt(centerOf(board) + Vec2{0, 20}, 1);
    EXPECT_FALSE(board->isVisible());

    pass(5_s);
    EXPECT_TRUE(heldCopy() && board->isInScene()) << "the pieces wait for the knife to be put down";
    lift();
    pass(3.1_s);
    EXPECT_FALSE(board->isInScene());
}

// Half carved, the wheel's solid band is still wood with fading pencil on it, not pencil colour washed grey.
TEST_F(Level5, HalfCarvedTheWheelStillLooksLikeWood) {
    openLevel(5);
    const Node* knife = reach("root/kedao");
    ASSERT_TRUE(grab(knife, Vec2{0, 0}));
    const Rect shape = named("root/tuan")->boxInWindow();
    // Half of the 250 moves that a full cut takes.
    for (int cut = 0; cut < 125; ++cut) moveTipTo(shape.center() + Vec2(cut % 2 * 5, 0), 2000);

    const Image screen = game().picture();
    constexpr int kSamples = 72;
    int warm = 0;
    for (int i = 0; i < kSamples; ++i) {
        // With 72 samples the points lie 5 degrees apart. The radius scales with the wheel's width
        // on the screen: 135 when it is 440 wide, 67.5 when it is 220.
        const float angle = i * 2 * std::numbers::pi_v<float> / kSamples;
        // The band between the hub's holes and the rim's slots, 135 units out.
        const Vec2 point =
            shape.center() + Vec2(std::cos(angle), std::sin(angle)) * (shape.size.width * 135 / 440);
        const Color pixel = screen.at(static_cast<int>(point.x), static_cast<int>(screen.height() - point.y));
        // Grey has equal channels and fails this; wood has clearly more red than blue. Integer
        // division makes the limit below 64 of 72, which leaves room for a few samples on darker
        // detail.
        warm += pixel.red > pixel.blue + 15;
    }
    EXPECT_GE(warm, kSamples * 9 / 10);
}

TEST_F(Level5, TheToyLeavesOnceAndOneSweepSetsEveryNail) {
    openLevel(5);
    const Node* toy = reach("root/po");
    const Vec2 place = toy->position();
    tap(toy);
    tap(toy);
    pass(3_s);
    // Two taps, yet one shift of 800: the second tap must not start the exit again.
    EXPECT_THAT(toy->position(), support::IsAt(place - Vec2{800, 0}));

    ASSERT_TRUE(grab(usable("sy/dingzi_he"), support::kMiddle));
    // The list of holes is taken once, before the first move, so the sweep visits every hole even
    // though the scene changes under it.
    for (const Node* hole : allShown("dingzi_node/iju_luosi1")) moveTipTo(hole->positionInWindow());
    EXPECT_FALSE(heldCopy() || shown("sy/chuizi"));
    pass(1.1_s);
    EXPECT_TRUE(shown("sy/chuizi") && !shown("sy/dingzi_he"));
}

TEST_F(Level5, TheHammerComesBackToTheHandOrToItsPlace) {
    openLevel(5);
    const Node* hammer = reach("sy/chuizi");
    const auto strike = [this] { moveTipTo(shown("dingzi_node/iju_luosi1")->positionInWindow(), 2000); };
    ASSERT_TRUE(grab(hammer, kHammerFace));
    // Two strikes in a row cost only one nail: five still stand right after them, and four when
    // the next strike has just begun.
    strike();
    strike();
    EXPECT_EQ(standingNails(), 5u) << "a strike takes its time";
    pass(1.3_s);
    moveTipTo({900, 300}, 2000);
    strike();
    EXPECT_EQ(standingNails(), 4u);

    lift();
    pass(1.35_s);
    // The wait before this must end in the middle of the fade, so a change to the hammer's timing
    // shows up here first.
    ASSERT_THAT(hammer->opacity(), AllOf(Gt(kSpent), Lt(kActive)));
    ASSERT_TRUE(grab(hammer, kHammerFace)) << "it can be snatched as it fades in";
    strike();
    lift();
    pass(0.5_s);
    EXPECT_EQ(standingNails(), 3u);
    EXPECT_FALSE(grab(hammer));
}

TEST_F(Level5, OtherFingersOnTheListLeaveTheHeldBrushAlone) {
    openLevel(5);
    ASSERT_TRUE(playUntil([this] { return listOffersOk(); }));
    const Node* brush = usable("sy/bi");
    // Cleared first, so that a value other than 0 after the second finger lifts proves that the
    // choice was taken.
    frame::DataManager::getInstance()->setGK5HuaWenZUPAGAME(0);
    press(centerOf(openList()->ui("quyu")), 1);
    ASSERT_TRUE(grab(brush));
    lift(1);
    ASSERT_NE(frame::DataManager::getInstance()->getGK5HuaWenZUPAGAME(), 0);
    EXPECT_FALSE(brush->isVisible()) << "no second brush";

    press(centerOf(openList()->ui("btn_ok")), 1);
    lift(1);
    EXPECT_TRUE(openList() && heldCopy()) << "the OK waits for the brush to be put down";
    letGo();
    pass(0.1_s);
    ASSERT_TRUE(workThroughList());
    EXPECT_FALSE(grab(brush));
}

TEST_F(Level5, WithoutThePopUpTheListsEventsOnlyCount) {
    openLevel(5);
    auto* scene = screen<frame::BaseView>();
    for (const char* event : {"huawen_call", "caideng_call", "zhuangshi_call"}) scene->callback(event);
    // The style moves from 3 to 4 with the second OK and stays at 4 for any further one sent here.
    for (const int style : {3, 4, 4, 4}) {
        scene->callback("game_listview_btn_ok");
        pass(2_s);
        ASSERT_THAT(listIcons(), SizeIs(6));
        EXPECT_EQ(listIcons().front()->getIconStyle(), style);
    }
    EXPECT_EQ(named("zhuozi/node")->childCount(), 0u);
}

TEST_F(Level5, TheCarouselOnTheTableIsTheChildsOwn) {
    constexpr Color kNightBlue{0x55, 0x66, 0xc9, 255};
    constexpr Color kPink{0xff, 0xc2, 0xd4, 255};
    openLevel(5);
    ASSERT_TRUE(playUntil([this] { return openList(); }));

    choose(1);
    EXPECT_FALSE(listOffersOk());
    scribble(usable("sy/bi"), named("waiceng/huawen"), kTopLeft, 30);
    EXPECT_TRUE(listOffersOk());
    choose(2);
    const Rect wheel = named("waiceng/huawen")->boxInWindow();
    ASSERT_TRUE(grab(usable("sy/bi"), kTopLeft));
    // Two narrow strokes near the right edge only, so that the second pattern covers a strip and
    // most of the first stays. Both colours are looked for at the end.
    for (const float x : {30, 50}) {
        moveTipTo({wheel.right() - x, wheel.bottom()});
        moveTipTo({wheel.right() - x, wheel.top()});
    }
    letGo();
    confirm();
    // These two choices are traced to the pictures checked below: 3 gives iju_deng3_2.png and 5
    // gives iju_zhuangshi5.png.
    for (const int number : {3, 5}) {
        EXPECT_FALSE(listOffersOk());
        choose(number);
        confirm();
    }
    ASSERT_TRUE(playUntil([this] { return shown("text", 5); }));

    EXPECT_FALSE(named("pinzhuang"));
    // The shared canvas is already as loaded while the wheel on the table still shows the paint,
    // so the two must not share their pixels.
    EXPECT_TRUE(isFresh(kUnpaintedWheel));
    const Node* paint = named("zhuozi/node/waiceng/huawen");
    EXPECT_GT(pixelsOf(kNightBlue, paint), 500);
    EXPECT_GT(pixelsOf(kPink, paint), 100);
    EXPECT_EQ(pictureOf("node/waiceng/deng2"), "uhy_5/2/iju_deng3_2.png");
    EXPECT_EQ(pictureOf("node/waiceng/zhuangshi"), "uhy_5/2/iju_zhuangshi5.png");

    const Node* carriage = shown("node/lun/seat");
    const Vec2 place = carriage->positionInWindow();
    // Which lamp is lit now is not fixed, so it is noted and the pair is expected to have swapped
    // half a second later.
    const bool lit = shown("waiceng/deng1");
    pass(0.5_s);
    EXPECT_GT((carriage->positionInWindow() - place).length(), 20);
    // Two points 50 apart along the carriage's own width have the same height only if it does not
    // tilt with the turning wheel.
    EXPECT_NEAR(carriage->toWindow({0, 0}).y, carriage->toWindow({50, 0}).y, 0.1) << "it hangs level";
    EXPECT_EQ(shown("waiceng/deng2") != nullptr, lit);
    EXPECT_NE(shown("waiceng/deng1") != nullptr, lit);
}

TEST_F(Level5, LeavingInTheMiddleAndComingBackStartsClean) {
    openLevel(5);
    ASSERT_TRUE(waitUntil([this] { return !audio().loops().empty(); }));
    leaveAndComeBack();
    EXPECT_THAT(audio().loops(), SizeIs(1)) << "only the new Grandma cries";

    const Node* pencil = reach("root/qianbi");
    carry(pencil, named("root/tuan"), kTopLeft);
    // Without proof that the canvas was marked before leaving, finding it fresh afterwards would
    // show nothing.
    ASSERT_FALSE(isFresh(kUntracedWheel));
    leaveAndComeBack();
    EXPECT_TRUE(isFresh(kUntracedWheel));

    ASSERT_TRUE(playUntil([this] { return audio().music().ends_with("cityofsky.mp3"); }));
    ASSERT_FALSE(isFresh(kUnpaintedWheel));
    leaveAndComeBack();
    EXPECT_TRUE(isFresh(kUnpaintedWheel));
    EXPECT_EQ(audio().music(), frame::kBackgroundMusic);
    EXPECT_EQ(named("zhuozi/node")->childCount(), 0u);
    EXPECT_TRUE(playToCelebration());
}

}  // namespace
