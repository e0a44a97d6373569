/*
 * Tests the behaviour that mini-games share: fitting pieces, locking input, the progress bar, the
 * OK button and the place of a pop-up. The fixtures launch an empty scene, add a ListeningView to
 * the main layer and put a small game made for the test into it. The view records the events a
 * game sends as it closes, which is how a test sees that it ended once.
 */
#include "engine/layout/layouts.h"
#include "engine/widgets/loading_bar.h"
#include "frame/window_fit.h"
#include "kit/listening_view.h"
#include "levels/ok_button.h"
#include "levels/piece_tray.h"
#include "support/player/level_fixture.h"

using namespace engine;
using namespace levels;
using namespace testing;

namespace {

class TwoPieces final : public PieceTrayGame {
public:
    // The target's name is this prefix and the piece's tag, so the piece with tag 2 belongs in
    // slot2.
    TwoPieces() : PieceTrayGame("slot") {}

    using MiniGame::closePopUp;
    using MiniGame::setJinDuPercent;
    using MiniGame::setJinDuVisible;

private:
    void onRun() override {
        // The slots start hidden and show only when their piece has fitted, which is what the
        // tests look at.
        setUINode(loadLayoutFromText(R"(layout tray.csb size=1024,680
  sprite slot1 picture=btn_ok.png at=300,450 hidden
  sprite slot2 picture=btn_ok.png at=700,450 hidden
  node ui
    sprite piece picture=skip.png at=300,100 tag=1
    sprite piece picture=skip.png at=700,100 tag=2
  include jdt from=common/progress.csb hidden
  sprite btn_ok picture=btn_ok.png at=900,100 hidden
)"));
        addChild(getUINode());
    }
    void onPieceFitted(Node*, Node*) override {
        if (areAllFitted()) closePopUp("done");
    }
};

class MiniGames : public support::LevelFixture {
protected:
    MiniGames() {
        launch({.scene = frame::CURRENTSCENE::AdsOnly});
        scene_ = create<ListeningView>();
        frame::MainLayer::getInstance()->addUINode(scene_);
        game_ = create<TwoPieces>();
        scene_->addChild(game_);
    }

    ListeningView* scene_;
    // The game goes away when it closes, so it is held weakly and a test can see that it is gone.
    Weak<TwoPieces> game_;
};

TEST_F(MiniGames, APieceFitsOnlyItsOwnTargetAndTheLastEndsTheGameOnce) {
    carry(usable("piece", 1), named("slot2"));
    step();
    EXPECT_NE(usable("piece", 1), nullptr);
    EXPECT_FALSE(named("slot1")->isVisible());

    carry(usable("piece", 1), named("slot1"));
    EXPECT_NE(usable("slot1"), nullptr);
    EXPECT_FALSE(grab(named("piece", 1)));

    ASSERT_TRUE(grab(usable("piece", 2)));
    // The last piece fits while the finger is still down, and the game closes at once. The second
    // close and the later lift must add no event.
    moveTipTo(centerOf(named("slot2")));
    EXPECT_EQ(named("drop_view"), nullptr);
    game_->closePopUp("again");
    pass(1_s);
    lift();
    EXPECT_THAT(scene_->events, ElementsAre("done"));
    EXPECT_EQ(game_.get(), nullptr);
}

TEST_F(MiniGames, InputComesBackOnlyAfterTheLongestLockOut) {
    game_->lockInputFor(1_s);
    // A shorter lock must not cut the longer one: half a second in, input is still refused, and
    // after one second it is back.
    game_->lockInputFor(0.2_s);
    pass(0.5_s);
    EXPECT_FALSE(grab(usable("piece", 1)));
    pass(0.5_s);
    EXPECT_TRUE(grab(usable("piece", 1)));
}

TEST_F(MiniGames, TheProgressBarKeepsItsValueWhileItShowsAndLeavesWhenFull) {
    const auto* bar = game_->ui<LoadingBar>("jdt/loading");
    game_->setJinDuVisible(true);
    game_->setJinDuPercent(40);
    pass(0.4_s);
    // Showing a bar that already shows must not reset it. Once it has reached 100 and gone, the
    // next showing starts at 0.
    game_->setJinDuVisible(true);
    EXPECT_EQ(bar->percent(), 40);

    game_->setJinDuPercent(100);
    pass(0.4_s);
    EXPECT_FALSE(bar->isShown());
    game_->setJinDuVisible(true);
    EXPECT_EQ(bar->percent(), 0);
}

TEST_F(MiniGames, AnOkButtonTakesOnePress) {
    Node* button = game_->ui("btn_ok");
    // The same spot is refused before the button is shown, so being in the right place is not
    // enough.
    EXPECT_FALSE(pressOk(button, {900, 100}));
    showPulsingOk(button);
    pass(1_s);
    EXPECT_TRUE(pressOk(button, {900, 100}));
    // Showing it again after the press must not arm it a second time.
    showPulsingOk(button);
    EXPECT_FALSE(pressOk(button, {900, 100}));
    pass(3_s);
    EXPECT_EQ(button->scaleX(), 0);
    EXPECT_EQ(button->childCount(), 0u);
}

/// A pop-up of the game, its board 800 wide in the middle of the design.
class BoardPopUp final : public MiniGame {
    void onRun() override { loadPopUp("3_wangyuanjing"); }
};

struct PopUpRoom {
    // hasRoom tells which of the two rules below applies to this window size.
    Size window;
    bool hasRoom;
};

class PopUpPlace : public support::LevelFixture, public WithParamInterface<PopUpRoom> {
protected:
    PopUpPlace() {
        launch({.scene = frame::CURRENTSCENE::AdsOnly, .size = GetParam().window});
        auto* scene = create<ListeningView>();
        frame::MainLayer::getInstance()->addUINode(scene);
        popUp_ = create<BoardPopUp>();
        scene->addSUINode(popUp_.get());
        pass(1_s);
    }

    Weak<BoardPopUp> popUp_;
};

// Where the bar's column leaves room the pop-up keeps to the middle; where it does not, it moves no further
// than keeps the bar's margin.
TEST_P(PopUpPlace, StandsInTheMiddleOrJustClearOfTheButtonColumn) {
    // The gap runs from the right edge of the button column to the left edge of the board; it
    // would be negative if they overlapped.
    const float column = shown("mainbtn_set_on")->boxInWindow().right();
    const float gap = popUp_->ui("board")->boxInWindow().left() - column;
    if (GetParam().hasRoom) {
        // With room the pop-up is exactly centred, at 960 in a window 1920 wide. Without room the
        // gap must equal the margin, neither more nor less.
        EXPECT_EQ(popUp_->getUINode()->x(), GetParam().window.width / 2);
        EXPECT_GT(gap, 10 * frame::smallScale());
    } else {
        EXPECT_NEAR(gap, 10 * frame::smallScale(), 0.01);
    }
}

INSTANTIATE_TEST_SUITE_P(Window, PopUpPlace,
                         Values(PopUpRoom{{1920, 1080}, true}, PopUpRoom{{2560, 1080}, true},
                                PopUpRoom{{1024, 768}, false}, PopUpRoom{{800, 800}, false}),
                         [](const TestParamInfo<PopUpRoom>& room) {
                             return support::shapeName({room.param.window, room.index});
                         });

}  // namespace
