/*
 * Plays the sixth level stage by stage, from ironing and chalking to cutting, stuffing, sewing,
 * painting and decorating, and checks the timing and the effect of each tool. A test opens the
 * level, lets reachBeside() or reach() play on to the stage it needs, and then works the tool by
 * its tip. Many checks come in pairs just before and just after a moment, so the order and length
 * of the waits are part of what is tested. The painting tests also read the pattern number from
 * DataManager and the canvas shared under its file name.
 */
#include "engine/widgets/menu.h"
#include "frame/data_manager.h"
#include "kit/hints/swipe_guide.h"
#include "kit/lists/item_list.h"
#include "kit/paint/canvas.h"
#include "support/player/level6_moves.h"
#include "support/player/level_fixture.h"

using namespace engine;
using namespace frame;
using namespace testing;
using namespace support::level6;
using support::IsAt;
using support::kMiddle;

namespace {

float paintedWith(int pattern) {
    // Gives the share of the canvas that matches one pattern's picture, in percent; pattern 6 is
    // compared with iju_dian1_6.png. Tests take more than 99 as fully painted.
    return kit::Canvas{"uhy_6/st/iju_dian1.png"}.percentOf("uhy_6/sy/sy/iju_dian1_" +
                                                           std::to_string(pattern) + ".png");
}

bool isSeen(const Node* node) {
    // A node's own flag says nothing about its parents, so the walk goes up to the root and stops
    // at the first hidden or fully transparent one.
    for (; node; node = node->parent()) {
        if (!node->isVisible() || node->opacity() == 0) return false;
    }
    return true;
}

using Level6AtShape = support::LevelShapeFixture;
AT_EVERY_WINDOW_SHAPE(Level6AtShape);

TEST_P(Level6AtShape, IsWonFromTheMap) {
    EXPECT_TRUE(winLevel(6, GetParam()));
    EXPECT_THAT(audio().loops(), IsEmpty());
    EXPECT_TRUE(shown("kaixin") && !shown("bukaixin"));
    EXPECT_NEAR(named("nainai")->x(), 553, 0.5f);
    EXPECT_GT(named("huai")->boxInWindow().left(), GetParam().width);
}

// Between strokes the brush lies on the painter's stool, which stands on the boards beside the cushion, clear
// of the buttons and the list; from there it reaches all of the cushion with the finger inside the window.
TEST_P(Level6AtShape, TheBrushRestsOnItsStoolWithinReachOfTheWholeCushion) {
    // Where the boards meet the railing in the porch picture, in shares of its height from the bottom.
    constexpr float kFarEdgeOfTheBoards = 243.9f / 680;
    openLevel(6, GetParam());
    const Node* brush = reach("shuazi");
    ASSERT_NE(named("stool"), nullptr) << "something to put the brush down on";
    const Rect window{{}, GetParam()}, stool = named("stool")->boxInWindow();
    // The porch is found by its picture, not by a node name. Exactly one match is required because
    // the first is used below.
    const auto porch = nodesWhere([](Node& node) {
        const auto* sprite = dynamic_cast<Sprite*>(&node);
        return sprite && sprite->picture() == "uhy_6/porch.png";
    });
    ASSERT_THAT(porch, SizeIs(1));
    const Rect picture = porch[0]->boxInWindow();
    // The edge is about 0.359 of the picture's height, so a porch drawn 680 high has it 243.9
    // above its bottom, and other window shapes scale with it.
    EXPECT_LT(stool.bottom(), picture.bottom() + picture.size.height * kFarEdgeOfTheBoards);
    EXPECT_TRUE(stool.contains(brush->positionInWindow()));

    std::vector<Rect> buttons{openList()->ui("quyu")->boxInWindow()};
    // Hidden menu items are left out, since they cannot be in the brush's way.
    for (const Node* button :
         nodesWhere([](Node& node) { return dynamic_cast<MenuItem*>(&node) && isSeen(&node); })) {
        buttons.push_back(button->boxInWindow());
    }
    // A whole rock of the brush.
    for (Seconds time = 0; time < 1; time += kStep) {
        const Rect rest = brush->boxInWindow();
        EXPECT_TRUE(rest.left() >= 0 && rest.bottom() >= 0 && rest.right() <= window.right() &&
                    rest.top() <= window.top());
        for (const Rect& button : buttons) EXPECT_FALSE(rest.intersects(button)) << "at " << time << " s";
        step();
    }
    screenshot("brush_at_rest");

    const int pattern = DataManager::getInstance()->getGK6HuaWenZUPAGAME();
    ASSERT_TRUE(scribble(brush, named("dian1"), kBrushTip));
    EXPECT_GT(paintedWith(pattern), 99);
}

class Level6 : public support::LevelFixture {
protected:
    // A step longer than any distance in these tests, so that one call gives one move. The tests
    // that count moves depend on it.
    static constexpr float kInOneMove = 2000;

    /// Plays on until the tool lies ready, with that node on show.
    Node* reachBeside(const char* tool, const char* beside) {
        // The same tool comes back at several stages, so the second node tells which one is meant:
        // iju_fenbi beside xu_node is the circle, beside iju_x2 the line.
        EXPECT_TRUE(playUntil([&] { return shown(beside) && shown(tool); }));
        pass(1_s);
        return usable(tool);
    }

    void touchWithTip(const Node* target) { moveTipTo(centerOf(target), kInOneMove); }
    bool isSwipeOffered() { return shown(kit::HuaDong::kName) != nullptr; }

    void reachPatterns() {
        ASSERT_TRUE(playUntil([&] { return view<kit::AutoMoveListView>()->isVisible(); }));
        pass(0.6_s);
    }
};

TEST_F(Level6, ThePopUpOpensWithTheFirstDialogueAndHoldsTheLevelUntilItIsClosed) {
    launch({.scene = CURRENTSCENE::Level6});
    // The pop-up and the first text must appear together, between 2.7 and 2.8 seconds after the
    // launch.
    pass(2.7_s);
    EXPECT_FALSE(shown("cai_view") || shown("text"));
    pass(0.1_s);
    ASSERT_TRUE(shown("cai_view") && shown("text", 1));
    pass(10_s);
    // A tap away from the pop-up while it is open must not reach the dialogue.
    tap(Vec2{20, 20});
    EXPECT_EQ(shown("text", 1)->opacity(), 255) << "typed out meanwhile, and not closed by the tap";

    tap("bg/btn_close");
    pass(1.5_s);
    ASSERT_TRUE(closeDialogue());
    pass(2.1_s);
    EXPECT_NE(shown("zhizuo_view"), nullptr);
}

TEST_F(Level6, IroningTakes200MovesOnTheClothAndTheChalkWaitsForTheLift) {
    openLevel(6);
    float sway = 10;
    const auto rub = [&](Vec2 place, int moves) {
        // The sign flips with every move and is kept between calls, so the tip jumps 20 units each
        // time. After 99 moves the next call still starts on the other side and counts as a real
        // move.
        for (int move = 0; move < moves; ++move) moveTipTo(place + Vec2{sway = -sway, 0}, kInOneMove);
    };
    ASSERT_TRUE(grab(reachBeside("yundou", "zhezhou"), kMiddle));
    const Vec2 cloth = centerOf(named("zhezhou"));
    // Off the cloth, so these ten must not count.
    rub({900, 300}, 10);
    rub(cloth, 100);
    letGo();
    // 100 of the 200 moves are done, and half of 255 is cut down to 127 for both pictures.
    EXPECT_EQ(named("zhezhou")->opacity(), 127);
    EXPECT_EQ(named("yifu_yunping")->opacity(), 127);

    pass(0.1_s);
    ASSERT_TRUE(grab(usable("yundou"), kMiddle));
    rub(cloth, 99);
    EXPECT_TRUE(shown("zhezhou") && shown("jdt"));
    rub(cloth, 1);
    // However long the iron is held after the last move, nothing new may come; the wait for the
    // chalk starts at the lift and ends between 2.4 and 2.6 seconds.
    pass(3_s);
    EXPECT_FALSE(shown("zhezhou") || shown("jdt") || shown("xu_node"));
    lift();
    pass(2.4_s);
    EXPECT_TRUE(shown("xu_node") && !shown("iju_fenbi") && !shown("yundou"));
    screenshot("chalk_hint");
    pass(0.2_s);
    EXPECT_NE(shown("iju_fenbi"), nullptr);
}

TEST_F(Level6, TheCircleIsChalkedInOrderAndKeepsItsProgress) {
    openLevel(6);
    ASSERT_TRUE(grab(reachBeside("iju_fenbi", "xu_node"), kChalkTip));
    const auto dashes = allShown("xu_line/tu");
    ASSERT_THAT(dashes, SizeIs(37));
    // A dash out of turn must draw nothing; only then are the first ten touched in order.
    touchWithTip(dashes[18]);
    EXPECT_THAT(allShown("shi_line"), IsEmpty());
    for (int dash = 0; dash < 10; ++dash) touchWithTip(dashes[dash]);
    letGo();
    pass(2_s);
    EXPECT_THAT(allShown("shi_line"), SizeIs(10));
    EXPECT_EQ(shown("iju_jd"), nullptr);

    ASSERT_TRUE(grab(usable("iju_fenbi"), kChalkTip));
    // Ten dashes are done, so the guide must point at index 10, the eleventh.
    EXPECT_THAT(named("particle_guide")->positionInWindow(), IsAt(centerOf(dashes[10])));
    screenshot("chalk_circle");
}

// However the chalk is released, the scissors come back with the end of the line, 3 s after its start.
TEST_F(Level6, TheScissorsReturnHoweverTheChalkIsReleasedAtTheFoldLine) {
    struct Case {
        int idleReleases;
        Seconds hold;
    };
    // The holds fall on both sides of the line's 3 seconds. {2, 3.1} means two taps that draw
    // nothing, then a release just after the line has ended.
    for (const Case& test : {Case{0, 0}, {3, 0}, {0, 1.6}, {0, 2.2}, {2, 3.1}, {0, 6}}) {
        SCOPED_TRACE(Message() << test.idleReleases << " releases, held for " << test.hold);
        openLevel(6);
        // Read at the earlier stage, when the scissors lie in their place, to compare with where
        // they land later.
        const Vec2 basket = reachBeside("iju_jd", "jianxia_yuan")->position();
        const Node* chalk = reachBeside("iju_fenbi", "iju_x2");
        for (int release = 0; release < test.idleReleases; ++release) {
            tap(chalk);
            pass(0.4_s);
        }
        ASSERT_TRUE(grab(chalk, kChalkTip));
        EXPECT_EQ(shown("iju_jd"), nullptr);
        touchWithTip(named("iju_x2"));
        pass(test.hold);
        lift();
        pass(4_s);
        EXPECT_THAT(named("iju_jd")->position(), IsAt(basket));
        EXPECT_TRUE(playToCelebration());
    }
}

// The scissors come once, with the end of the line: they are heard as they appear, and stay where they land.
TEST_F(Level6, ALateReleaseOfTheChalkBringsNoSecondPairOfScissors) {
    constexpr const char* kArrival = "daojuchuxian.mp3";
    // Two releases come before the line ends at 3 seconds and two after it.
    for (const Seconds release : {0.5_s, 2.9_s, 3.5_s, 4.5_s}) {
        SCOPED_TRACE(Message() << "chalk released " << release << " s after the line began");
        openLevel(6);
        const Vec2 basket = reachBeside("iju_jd", "jianxia_yuan")->position();
        ASSERT_TRUE(grab(reachBeside("iju_fenbi", "iju_x2"), kChalkTip));
        const Node* scissors = named("sy/iju_jd");
        // Empties the sounds gathered so far, so that an earlier arrival is not counted.
        audio().takeSounds();
        touchWithTip(named("iju_x2"));

        // When each thing first happened: only the landing should.
        std::vector<Seconds> arrivals;
        std::optional<Seconds> landed, heardUnseen, seenUnheard, movedAfterLanding;
        // Keeps the first time it is given and ignores later ones.
        const auto note = [](std::optional<Seconds>& first, Seconds time) { first = first.value_or(time); };
        bool held = true;
        for (Seconds time = kStep; time < 6; time += kStep) {
            if (held && time >= release) {
                lift();
                held = false;
            } else {
                step();
            }
            // Compares the node itself and not only its name, so another pair of scissors would
            // not pass as the first.
            const bool seen = shown("sy/iju_jd") == scissors && scissors->opacity() == 255;
            for (const std::string& sound : audio().takeSounds()) {
                if (!sound.ends_with(kArrival)) continue;
                arrivals.push_back(time);
                if (!seen) note(heardUnseen, time);
            }
            if (arrivals.empty() && seen) note(seenUnheard, time);
            // Checked before the landing is noted, so the frame of the landing itself cannot count
            // as a move away.
            if (landed && distance(scissors->position(), basket) > 0.5f) note(movedAfterLanding, time);
            if (!landed && !arrivals.empty() && distance(scissors->position(), basket) < 0.5f) landed = time;
        }
        // One sound in all, within two frames of 3 seconds, whenever the chalk was released.
        EXPECT_THAT(arrivals, ElementsAre(DoubleNear(3, 2 * kStep)));
        EXPECT_EQ(heardUnseen, std::nullopt);
        EXPECT_EQ(seenUnheard, std::nullopt);
        EXPECT_THAT(landed, Optional(Lt(4)));
        EXPECT_EQ(movedAfterLanding, std::nullopt) << "pulled away from the basket";
        EXPECT_NE(usable("sy/iju_jd"), nullptr);
    }

    openLevel(6);
    ASSERT_TRUE(grab(reachBeside("iju_fenbi", "iju_x2"), kChalkTip));
    touchWithTip(named("iju_x2"));
    pass(2.9_s);
    lift();
    // Now 3.7 seconds after the line began, while the scissors are still on their way; they must
    // be free to grab already.
    pass(0.8_s);
    screenshot("scissors_arriving");
    ASSERT_TRUE(grab(usable("sy/iju_jd")));
    EXPECT_EQ(shown("sy/iju_jd"), nullptr);
}

TEST_F(Level6, BothNotchesCanBeCutInOneStroke) {
    openLevel(6);
    ASSERT_TRUE(grab(reachBeside("iju_jd", "iju_x1"), kScissorsTip));
    screenshot("notches");
    touchWithTip(named("tishi_node/cut", 2));
    touchWithTip(named("tishi_node/cut", 3));
    pass(1.1_s);
    ASSERT_NE(heldCopy(), nullptr);
    ASSERT_NE(shown("tishi_node/cut", 3), nullptr) << "hidden scissors cut nothing";
    // The tip already rests on this notch from the touch that did not count, so it has to move a
    // little to cut.
    moveTipTo(centerOf(named("tishi_node/cut", 3)) + Vec2{5, 0});
    lift();
    pass(1.6_s);
    EXPECT_TRUE(isSwipeOffered() && shown("iju_jian") && !shown("iju_jd"));
}

TEST_F(Level6, ScissorsSnatchedAsTheyFadeInCannotCutANotchTwice) {
    openLevel(6);
    const Node* scissors = reachBeside("iju_jd", "iju_x1");
    carry(scissors, named("tishi_node/cut", 2), kScissorsTip);
    // Tries to grab at every moment of the fade. A press that comes too early gives no copy and is
    // simply lifted; 200 tries keep the loop finite.
    for (int snatch = 0; snatch < 200 && !isSwipeOffered(); ++snatch) {
        press(centerOf(scissors));
        if (const Node* copy = heldCopy()) {
            // The offset from the copy's position to its tip. Taking it off the target brings the
            // tip, not the finger, onto the notch.
            const Vec2 reach = copy->toWindow(copy->size().at(kScissorsTip)) - copy->position();
            slideTo(centerOf(named("tishi_node/cut", 3)) - reach, 0, kInOneMove);
            // Slides off slowly, about 139 units in steps of 10, so that many moves follow the
            // touch and each could wrongly cut again.
            slideTo(centerOf(named("tishi_node/cut", 3)) + Vec2{120, -70}, 0, 10);
        }
        lift();
    }
    EXPECT_TRUE(isSwipeOffered());
    EXPECT_EQ(shown("iju_jd"), nullptr);
}

TEST_F(Level6, TwelveLumpsFillTheSpotsInTurnAndTheMachineSewsFor15Seconds) {
    openLevel(6);
    const Node* cotton = reachBeside("mianhua", "bu");
    // Spot 4 is not the first in turn, so this lump must be refused.
    carry(cotton, named("iju_sai4"), kMiddle);
    EXPECT_EQ(shown("iju_sai4"), nullptr);

    std::vector<int> fullness;
    for (int number : {1, 1, 2, 2, 3, 3, 4, 4, 4, 4, 5, 5}) {
        Node* spot = named("iju_sai" + std::to_string(number));
        pass(0.1_s);
        ASSERT_TRUE(grab(cotton, kMiddle));
        // The twelfth lump is the last: once it is taken, with eleven already counted, none is
        // left to show.
        EXPECT_EQ(cotton->isVisible(), fullness.size() < 11);
        moveTipTo(centerOf(spot));
        letGo();
        fullness.push_back(spot->opacity());
    }
    EXPECT_THAT(fullness, ElementsAre(130, 255, 130, 255, 130, 255, 80, 160, 220, 255, 150, 255));

    pass(2.5_s);
    const Vec2 needleRest = named("frj_zhen")->position();
    ASSERT_TRUE(traceSwipeGuide());
    pass(2_s);
    screenshot("inner_ring");
    EXPECT_THAT(audio().loops(), ElementsAre(EndsWith("zhen.mp3")));
    pass(6.7_s);
    screenshot("spoke");
    pass(6.2_s);
    // The waits since the swipe add up to 14.9 seconds here and 15.1 after the next one, so the
    // sewing must end in between.
    EXPECT_FALSE(isSwipeOffered());
    pass(0.2_s);
    EXPECT_TRUE(isSwipeOffered());
    EXPECT_THAT(audio().loops(), IsEmpty());
    EXPECT_THAT(named("bu")->position(), IsAt({660, 292}));
    EXPECT_THAT(named("frj_zhen")->position(), IsAt(needleRest));
}

TEST_F(Level6, APatternChosenWhileTheBrushIsHeldBringsNoSecondBrush) {
    openLevel(6);
    const Node* brush = reach("shuazi");
    // Set to 0 so that the later check proves the second finger's choice was taken while the brush
    // was held.
    DataManager::getInstance()->setGK6HuaWenZUPAGAME(0);
    press(centerOf(openList()->ui("quyu")), 1);
    ASSERT_TRUE(grab(brush));
    lift(1);
    ASSERT_NE(DataManager::getInstance()->getGK6HuaWenZUPAGAME(), 0);
    EXPECT_FALSE(brush->isVisible());
}

TEST_F(Level6, EveryPatternAndDecorationCanBeChosenAndTheNextVisitStartsBlank) {
    openLevel(6);
    reachPatterns();
    // The blank canvas need not score 0 against a pattern, so its value is noted to compare with
    // after the return.
    const float blank = paintedWith(6);
    EXPECT_EQ(shown("shuazi"), nullptr);
    for (int number = 1; number <= 6; ++number) {
        ASSERT_TRUE(chooseFromList(number));
        pass(1_s);
        // Asked before painting, so OK is missing only in the first round; one painted pattern is
        // enough for it from then on.
        EXPECT_EQ(listOffersOk(), number > 1);
        ASSERT_TRUE(scribble(usable("shuazi"), named("dian1"), kBrushTip));
        EXPECT_GT(paintedWith(number), 99);
        screenshot("pattern" + std::to_string(number));
    }

    ASSERT_TRUE(workThroughList());
    EXPECT_FALSE(grab(named("shuazi")));
    pass(1.5_s);
    for (int number = 1; number <= 6; ++number) {
        EXPECT_EQ(listOffersOk(), number > 1);
        ASSERT_TRUE(chooseFromList(number));
        EXPECT_THAT(pictureOf("dian1/zhuangshi"), EndsWith(std::to_string(number) + ".png"));
        pass(2_s);
        screenshot("decoration" + std::to_string(number));
    }

    leaveAndComeBack();
    // The canvas is blank again after the return, yet the last chosen number stays in DataManager.
    EXPECT_EQ(paintedWith(6), blank);
    EXPECT_EQ(DataManager::getInstance()->getGK6HuaWenZUPAGAME(), 6);
}

}  // namespace
