/*
 * Runs a small three-page tool bar, built from a layout text, through taps, drags, page swipes and
 * the bar's own animations. The bar subclass records which nodes were clicked and how often a page
 * was decoded, and the tests compare that record with node positions, rotations and visibility
 * after fixed waits. The effects act on a current node, so a tap or setDropNode() has to come
 * before them.
 */
#include "kit/lists/tool_bar.h"

#include "engine/layout/layouts.h"
#include "kit/listening_view.h"
#include "support/game_fixture.h"

using namespace engine;
using namespace kit;
using namespace testing;
using support::IsAt;

namespace {

class ThreePageBar final : public MoveToolView {
public:
    std::vector<std::string> clicks;
    int pageChanges = 0;
    bool drags = false;

private:
    void onRun() override {
        // The pages lie 1024 apart, so page n shows when the tool node is at x = (1 - n) * 1024.
        // The comb and its shadow yingzi share tag 1, and each case is a pair of a shown _guan and
        // a hidden _kai picture.
        setUINode(loadLayoutFromText(R"(layout bar.csb size=1024,680
  node bg size=1024,200
  node tool
    node tool1
      sprite yingzi picture=skip.png at=300,80 tag=1
      sprite comb picture=btn_ok.png at=300,100 tag=1 rotation=5
      sprite gai picture=btn_ok.png at=300,100
      sprite jar_guan picture=btn_ok.png at=500,100
      sprite jar_kai picture=btn_ok.png at=500,100 hidden
      sprite tin_guan picture=btn_ok.png at=700,100
      sprite tin_kai picture=btn_ok.png at=700,100 hidden
    node tool2 at=1024,0
    node tool3 at=2048,0
  sprite up picture=btn_ok.png at=200,300 rotation=180
  sprite btn_ok picture=btn_ok.png at=900,300
)"));
        addChild(getUINode());
        setMaxPage(3);
    }
    void onToolClick(const Touch&) override {
        // The name is noted before the case is switched, so a tap that opens the jar is listed as
        // jar_guan.
        clicks.push_back(getClickNode()->name());
        onDecodeHeZiState(getClickNode());
    }
    // With drags off, pickUp() is never reached and a press can only become a tap or a swipe.
    bool onToolDropBegan(const Touch& touch) override { return drags && pickUp(getClickNode(), touch); }
    void onToolDropMoved(const Touch& touch) override { onDropMove(touch); }
    void onToolDropEnded(const Touch& touch) override { onDropEnd(touch); }
    void decodePage() override { ++pageChanges; }
};

class ToolBar : public support::GameFixture {
protected:
    ToolBar() { screen_->addChild(bar_); }

    ListeningView* screen_ = launchWith<ListeningView>();
    ThreePageBar* bar_ = create<ThreePageBar>();
};

TEST_F(ToolBar, ATapEndsWithinFiftyPixelsOfItsStart) {
    // The finger strays 150 pixels but lifts 50 from its start, which still counts. The next
    // stroke ends 52 away and does not, and the last tap meets no tool.
    dragAlong({{300, 100}, {300, 250}, {300, 150}});
    drag({300, 100}, {300, 152});
    tap(Vec2{900, 50});
    EXPECT_THAT(bar_->clicks, ElementsAre("comb"));
}

TEST_F(ToolBar, AToolIsDraggedOnceItIsPulledUpOffTheBar) {
    bar_->drags = true;
    press({300, 100});
    // At 59 above the press the tool is still on the bar and no copy exists; at y 300 the copy
    // sits under the finger.
    slideTo({300, 159});
    EXPECT_EQ(shown("drop_view"), nullptr);
    slideTo({300, 300});
    EXPECT_THAT(shown("drop_view")->position(), IsAt({300, 300}));
    lift();
    pass(0.4_s);
    EXPECT_EQ(bar_->getDropNode(), nullptr);
    EXPECT_THAT(bar_->clicks, IsEmpty());
}

TEST_F(ToolBar, ALongSwipeTurnsThePageAndAShortOneSpringsBack) {
    // From page 1, a pull of 140 springs back and 150 turns to page 2, then 3. A further pull on
    // the last page stays at 3, and a pull to the right returns to 2.
    for (const auto& [pull, page] :
         {std::pair{-140.f, 1}, {-150.f, 2}, {-150.f, 3}, {-150.f, 3}, {150.f, 2}}) {
        drag({600, 20}, {600 + pull, 20});
        pass(0.2_s);
        EXPECT_EQ(bar_->getCurrentPage(), page);
        EXPECT_FLOAT_EQ(bar_->ui("tool")->x(), (1 - page) * 1024.f);
    }
    // Five swipes but three turns: 1 to 2, 2 to 3 and 3 to 2. Springing back does not decode a
    // page.
    EXPECT_EQ(bar_->pageChanges, 3);
    const auto dots = allShown("__sp");
    ASSERT_THAT(dots, SizeIs(3));
    // The middle one of three dots sits at half of 1024, and it carries the picture of the current
    // page, which is 2.
    EXPECT_EQ(dots[1]->x(), 512);
    EXPECT_EQ(static_cast<Sprite*>(dots[1])->picture(), "common/page_c.png");
}

TEST_F(ToolBar, UpLowersAndRaisesTheTools) {
    // The first tap lowers the tools by 300 and turns the arrow to 0; the second restores the
    // layout's values.
    for (const auto& [y, rotation] : {std::pair{-300.f, 0.f}, {0.f, 180.f}}) {
        tap("up");
        pass(1_s);
        EXPECT_FLOAT_EQ(bar_->ui("tool")->y(), y);
        EXPECT_FLOAT_EQ(bar_->ui("up")->rotation(), rotation);
    }
    EXPECT_THAT(bar_->clicks, ElementsAre("up", "up"));
}

TEST_F(ToolBar, OneCaseIsOpenAtATime) {
    tap("jar_guan");
    EXPECT_TRUE(shown("jar_kai") && !shown("jar_guan"));
    tap("tin_guan");
    // Opening the tin also closes the jar, whose two pictures change places again.
    EXPECT_TRUE(shown("tin_kai") && shown("jar_guan") && !shown("jar_kai"));
    tap("tin_kai");
    EXPECT_TRUE(shown("tin_guan") && !shown("tin_kai"));
}

TEST_F(ToolBar, InitToolUndoesEveryEffect) {
    Node* comb = shown("comb");
    // Makes the comb the clicked node, which the three effects below work on.
    tap(comb);
    bar_->onToolClickShake();
    bar_->onToolClickMove();
    bar_->onToolClickGray();
    pass(0.3_s);
    EXPECT_EQ(shown("yingzi"), nullptr);

    bar_->initTool();
    pass(0.3_s);
    EXPECT_THAT(comb->position(), IsAt({300, 100}));
    // The layout gives the comb a tilt of 5, so the reset must restore that and not zero.
    EXPECT_EQ(comb->rotation(), 5);
    EXPECT_EQ(comb->color(), kWhite);
    EXPECT_NE(shown("yingzi"), nullptr);
}

TEST_F(ToolBar, OkReportsOnceAndAFingerLeftOnAToolTapsNothingAfterIt) {
    // This finger rests on the comb while OK is tapped. Its lift comes after the bar was confirmed
    // and must not be taken as a tap.
    press({300, 100}, 1);
    tap("btn_ok");
    tap("btn_ok");
    lift(1);
    pass(0.5_s);
    EXPECT_THAT(screen_->events, ElementsAre("tool_ok"));
    EXPECT_THAT(bar_->clicks, IsEmpty());
    EXPECT_FALSE(bar_->isVisible());
}

TEST_F(ToolBar, ATappedToolHopsWithoutItsShadow) {
    Node* comb = shown("comb");
    tap(comb);
    bar_->onToolClickJump();
    pass(0.25_s);
    EXPECT_THAT(comb->position(), IsAt({300, 150}));
    EXPECT_FALSE(shown("yingzi"));
    pass(0.3_s);
    EXPECT_THAT(comb->position(), IsAt({300, 100}));
    EXPECT_TRUE(shown("yingzi"));
}

TEST_F(ToolBar, ANamedToolHopsOnceOrUntilTheNextReset) {
    const Node *comb = shown("comb"), *jar = shown("jar_guan");
    // An unknown name has to be passed over quietly.
    bar_->onForeverJumpTool("no such tool", false);
    bar_->onForeverJumpTool("comb", false);
    // A hop peaks after 0.25 seconds and lasts half a second, so 1.25 seconds is the top of the
    // third hop, which a single hop would never reach.
    pass(1.25_s);
    EXPECT_NEAR(comb->y(), 150, 0.5f);
    EXPECT_FALSE(shown("yingzi"));

    bar_->onJumpOnceTool("jar_guan", true);
    // Up at 0.25 seconds, down at 0.5 and still down at 0.75, where a repeating hop would be up
    // again. Starting the jar's hop also put the comb back at 100.
    for (float height : {150, 100, 100}) {
        pass(0.25_s);
        EXPECT_NEAR(jar->y(), height, 0.5f);
        EXPECT_EQ(comb->y(), 100);
    }
    EXPECT_TRUE(shown("yingzi"));
}

TEST_F(ToolBar, ADraggedToolRisesAndRocksUntilItIsPutBack) {
    Node* comb = shown("comb");
    bar_->setDropNode(comb);
    bar_->onToolClickDropMove();
    pass(0.5_s);
    EXPECT_THAT(comb->position(), IsAt({300, 130}));
    // The rocking swings from the comb's own tilt of 5 to -20 at this moment, with the comb 30
    // higher than its place.
    EXPECT_NEAR(comb->rotation(), -20, 0.1f);
    EXPECT_FALSE(shown("yingzi"));

    bar_->onToolClickDropMoveEnd();
    pass(0.2_s);
    EXPECT_THAT(comb->position(), IsAt({300, 100}));
    EXPECT_EQ(comb->rotation(), 5);
    EXPECT_TRUE(shown("yingzi"));
}

TEST_F(ToolBar, GroupsPopInOneAfterAnotherWhileTouchesAreOff) {
    const Node *first = bar_->ui("tool/tool1"), *second = bar_->ui("tool/tool2");
    bar_->addTanChuBtn(bar_->ui("tool"));
    EXPECT_FALSE(first->isVisible());
    pass(0.15_s);
    EXPECT_TRUE(first->isVisible() && !second->isVisible());
    // The first group belongs at x 0, so a value between 100 and 200 catches it still on its way
    // in.
    EXPECT_THAT(first->x(), AllOf(Gt(100), Lt(200)));

    pass(0.95_s);
    // After 1.1 seconds the second group has arrived, yet touches stay off a little longer: this
    // tap is lost and the one a tenth later counts.
    EXPECT_THAT(second->position(), IsAt({1024, 0}));
    tap("comb");
    EXPECT_THAT(bar_->clicks, IsEmpty());
    pass(0.1_s);
    tap("comb");
    EXPECT_THAT(bar_->clicks, ElementsAre("comb"));
}

TEST_F(ToolBar, ItLeavesToTheRightAndTakesTapsOnlyOnceItIsBack) {
    bar_->addExitAction(TOOL_RIGHT_OUT);
    pass(0.55_s);
    EXPECT_THAT(bar_->position(), IsAt({400, 0}));
    EXPECT_FALSE(bar_->isVisible());

    bar_->addComeAction(TOOL_RIGHT_IN);
    // The bar comes in from x 1000, not from the 400 where its exit ended.
    EXPECT_EQ(bar_->x(), 1000);
    pass(0.4_s);
    // The bar is still moving at 0.4 seconds, so of the two taps just the second is recorded.
    tap("comb");
    pass(0.1_s);
    tap("comb");
    EXPECT_THAT(bar_->position(), IsAt({0, 0}));
    EXPECT_THAT(bar_->clicks, ElementsAre("comb"));
}

TEST_F(ToolBar, ItShowsItsPagesOffFromTheLastToTheFirst) {
    bar_->initPage(false, true);
    // The tool node starts at page 3 (-2048) and moves on one page in each 0.6 seconds until page
    // 1 is at 0.
    for (float x : {-2048, -1024, 0}) {
        EXPECT_NEAR(bar_->ui("tool")->x(), x, 0.5f);
        pass(0.6_s);
    }
    EXPECT_EQ(bar_->pageChanges, 0);
}

}  // namespace
