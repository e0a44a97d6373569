/*
 * Tests the views that lie over a level: win and fail boards, countdown, clock, progress bars and
 * the start clapperboard. The tests open them on the fixture's stage, drive them by taps, calls
 * and passing time, and check what the stage heard, which touches got through and when a view
 * leaves. open() returns an owning reference, so a view can still be inspected once it is out of
 * the scene.
 */
#include "engine/scene/sprite.h"
#include "engine/widgets/loading_bar.h"
#include "kit/overlay_fixture.h"
#include "kit/overlays/countdown_view.h"
#include "kit/overlays/fail_view.h"
#include "kit/overlays/start_view.h"
#include "kit/overlays/timer_view.h"
#include "kit/overlays/top_progress_view.h"
#include "kit/overlays/win_view.h"

using namespace engine;
using namespace kit;
using namespace testing;
using support::IsAt;

namespace {

class Overlays : public OverlayFixture {
protected:
    float percent() { return static_cast<LoadingBar*>(shown("jdt/loading"))->percent(); }
    std::string badge() { return static_cast<Sprite*>(shown("jdt/zhuangshi"))->picture(); }
};
INSTANTIATE_TEST_SUITE_P(Windows, Overlays, OverlayFixture::windows(), OverlayFixture::nameOf);

TEST_P(Overlays, TheWinBoardReportsAtTheTapAndThenFliesOff) {
    const auto board = open<GameWinView>();
    const Node* close = board->ui("root/close");
    EXPECT_EQ(timesPlayed("renrenhappy.mp3"), 1);
    pass(0.4_s);
    // The board is still arriving at 0.4 s, so this tap must do nothing; the later one, 60 scaled
    // units beside the button, misses it.
    tap(close);
    pass(1_s);
    picture("win");
    EXPECT_FALSE(shown("default"));
    tap(centerOf(close) + Vec2{60 * frame::smallScale(), 0});
    EXPECT_THAT(stage_->events, IsEmpty());

    tap(close);
    EXPECT_THAT(std::exchange(stage_->events, {}), ElementsAre("game_win"));
    // The events were just emptied, so a second report from this tap would be caught by
    // expectGoneForGood.
    tap(close);
    pass(0.75_s);
    EXPECT_TRUE(board->isInScene());
    EXPECT_EQ(board->ui("root")->rotation(), 25);
    pass(0.05_s);
    expectGoneForGood(board);
    EXPECT_EQ(stage_->touches, 0);
}

TEST_P(Overlays, TheFailBoardReportsAsItGoes) {
    const auto board = open<GameDefaultView>();
    pass(1.5_s);
    picture("fail");
    EXPECT_FALSE(shown("success"));
    press(centerOf(shown("root/close")));
    // Unlike the win board, this one reports at the end of its exit, 0.85 s after the press.
    expectEventAfter(0.85_s, "game_default");
    EXPECT_EQ(board->ui("root")->rotation(), -25);
    expectGoneForGood(board);
}

TEST_P(Overlays, TheCountdownShowsThreeTwoOneAndSwallowsTouches) {
    const auto countdown = open<GameActionView>();
    pass(0.85_s);
    for (const char* number : {"3", "2"}) {
        for (const Node* each : countdown->ui("yinying/action")->children()) {
            EXPECT_NEAR(each->opacity(), each->name() == number ? 255 : 0, 10) << number;
        }
        picture(std::string("countdown") + number);
        tap(frame::windowCenter());
        step(58);
    }
    EXPECT_NEAR(shown("action/1")->opacity(), 255, 10);
    expectEventAfter(0.95_s, "game_action_over");
    EXPECT_EQ(timesPlayed("daojishi.mp3"), 4);
    EXPECT_EQ(stage_->touches, 0);
    expectGoneForGood(countdown);
}

TEST_P(Overlays, TheClockTimesOutAfterOneTurn) {
    const auto clock = open<GameTimeView>();
    clock->setTotalTime(3_s);
    pass(0.4_s);
    picture("clock_appearing");
    pass(1.6_s);
    // The hand starts after 0.5 s of appearing: at 2 s in all it has run 1.5 s of its 3 s, half a
    // turn, and the time runs out at 3.5 s.
    EXPECT_NEAR(shown("zhen")->rotation(), 180, 3);
    EXPECT_TRUE(isInsideWindow(shown("biao")));
    expectEventAfter(1.5_s, "game_time_timeout");
    pass(0.55_s);
    expectGoneForGood(clock);
}

TEST_P(Overlays, TheClockCanBeDraggedAndStoppedWithoutAnEvent) {
    const auto clock = open<GameTimeView>();
    clock->setTotalTime(3_s);
    pass(1_s);
    const Node* face = shown("biao");
    tap(frame::windowCenter());
    // The grip is 20 units off the centre, yet the clock then centres itself on the finger. This
    // touch stays with the clock, while the tap before it reached the stage.
    press(centerOf(face) + Vec2{20, 20});
    slideTo({600, 200});
    EXPECT_THAT(centerOf(face), IsAt({600, 200}));
    EXPECT_FLOAT_EQ(face->scaleX(), 1.1f);
    lift();
    EXPECT_EQ(face->scaleX(), 1);
    EXPECT_EQ(stage_->touches, 1);

    clock->stop_time();
    pass(0.3_s);
    // A second call must not start the exit again: the clock has to be gone 0.55 s after the
    // first.
    clock->stop_time();
    pass(0.25_s);
    expectGoneForGood(clock);
}

TEST_P(Overlays, TheUprightBarCarriesItsBadgeUpAndReportsWhenFull) {
    const auto bar = open<GameLoadingBarView>();
    bar->setTotalCount(5);
    for (int count = 1; count <= 4; ++count) {
        bar->addCount(1);
        EXPECT_FLOAT_EQ(percent(), 20.0f * count);
        EXPECT_FLOAT_EQ(shown("jdt/zhuangshi")->y(), shown("jdt")->size().height * count / 5);
    }
    tap("jdt/loading");
    EXPECT_EQ(stage_->touches, 1);
    EXPECT_THAT(stage_->events, IsEmpty());

    // 4 + 3 passes the total of 5; the percentage is cut to 100 and the event still comes once.
    bar->addCount(3);
    EXPECT_THAT(std::exchange(stage_->events, {}), ElementsAre("loading_full"));
    EXPECT_EQ(percent(), 100);
    EXPECT_EQ(bar->name(), "remove_loading");
    pass(0.35_s);
    expectGoneForGood(bar);
}

TEST_P(Overlays, ADrainingBarReportsOnlyAtExactlyZero) {
    const auto bar = open<GameLoadingBarTCView>();
    bar->setDirection(GameLoadingBarView::Direction::Down);
    bar->addCount(2);
    EXPECT_EQ(percent(), 0) << "there is no total yet";
    bar->setTotalCount(4);
    // The 2 from before the total still counts: 2 + 1 = 3 of 4 is 75 percent. Then 3 - 4 = -1
    // skips zero without a report, and adding 1 lands on it.
    bar->addCount(1);
    EXPECT_EQ(percent(), 75);
    EXPECT_EQ(shown("jdt/zhuangshi")->y(), 0);
    bar->addCount(-4);
    EXPECT_THAT(stage_->events, IsEmpty());

    bar->addCount(1);
    EXPECT_THAT(std::exchange(stage_->events, {}), ElementsAre("loading_null"));
    pass(0.35_s);
    expectGoneForGood(bar);
}

TEST_P(Overlays, EachBarHasItsOwnDecorations) {
    const auto upright = open<GameLoadingBarView>();
    upright->setZhuangShiTextureWithTag(3);
    EXPECT_THAT(badge(), EndsWith("1.png"));
    const auto lying = open<GameLoadingBarTCView>();
    // Tag 0 leaves the lying bar's badge visible as 2.png, whereas at the end of this test it
    // hides the upright bar's.
    for (int tag : {3, 2, 0}) lying->setZhuangShiTextureWithTag(tag);
    EXPECT_THAT(badge(), EndsWith("2.png"));

    for (GameLoadingBarView* bar : std::initializer_list<GameLoadingBarView*>{upright, lying}) {
        bar->setTotalCount(5);
        bar->addCount(3);
        EXPECT_TRUE(isInsideWindow(bar->ui("jdt/frame")));
    }
    open<GameTimeView>()->setTotalTime(10_s);
    pass(2_s);
    picture("bars_and_clock");

    upright->setZhuangShiTextureWithTag(2);
    EXPECT_EQ(upright->ui("jdt")->x(), 825);
    // The count is 3 of 5, but with tag 2 the badge does not follow it.
    EXPECT_EQ(upright->ui("jdt/zhuangshi")->y(), 0);
    upright->setZhuangShiTextureWithTag(0);
    EXPECT_FALSE(upright->ui("jdt/zhuangshi")->isVisible());
}

TEST_P(Overlays, TheClapperboardStartsTheGameOnceAndLetsTouchesThrough) {
    const auto start = open<GameStartView>();
    pass(0.7_s);
    // Tapped this early, the board stays open and unturned; the tap still reaches the stage, which
    // makes three with the two below.
    tap("start");
    pass(2_s);
    picture("start");
    EXPECT_EQ(shown("daban")->rotation(), 0);

    tap("start");
    tap("start");
    step(32);
    picture("start_shut");
    expectEventAfter(0.5_s, "game_start");
    EXPECT_FLOAT_EQ(start->ui("start/daban")->rotation(), 18.63f);
    EXPECT_EQ(stage_->touches, 3);
    expectGoneForGood(start);
}

}  // namespace
