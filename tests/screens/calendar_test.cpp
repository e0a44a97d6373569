/*
 * Checks the daily calendar over several runs of the game and as a screen that holds back touches.
 * Opening it through the manager records the day, whereas adding the view directly only shows what
 * is recorded. The first test therefore plays three days through the manager and inspects the view
 * in a fourth launch.
 */
#include "screens/daily/calendar.h"

#include "frame/ui_layer.h"
#include "screens/daily/daily_manager.h"
#include "support/game_fixture.h"

using namespace engine;
using namespace frame;
using namespace screens;
using namespace testing;

namespace {

using Calendar = support::GameFixture;

TEST_F(Calendar, FlagsTheDaysOfEarlierRunsAndStampsToday) {
    constexpr std::time_t kDay = 24 * 60 * 60;
    for (int day = 0; day < 3; ++day) {
        launch({.scene = CURRENTSCENE::Map});
        // Adding whole days keeps the time of day, so each launch falls on the next date.
        director().setCalendar(1'700'000'000 + day * kDay);
        DailyManager::getInstance()->openDailyView();
        step();
    }
    launch({.scene = CURRENTSCENE::Map});
    UiLayer::getInstance()->addChild(create<DailyView>());

    pass(0.45_s);
    // The flags of the two earlier days stand at once; the third, today's, is added later and has
    // reached full size by 0.85 s.
    EXPECT_THAT(allShown("daily/flag"), ElementsAre(Property(&Node::tag, 1), Property(&Node::tag, 2)));
    pass(0.4_s);
    ASSERT_THAT(allShown("daily/flag"), SizeIs(3));
    EXPECT_EQ(shown("daily/flag", 3)->scaleX(), 1);
    ASSERT_THAT(allShown("today"), SizeIs(1));
    EXPECT_EQ(shown("today")->parent()->tag(), 3);
    EXPECT_THAT(allShown("day"), SizeIs(6));
}

TEST_F(Calendar, StartsUnmarkedAndTakesEveryTouchUntilItIsClosed) {
    launch({.scene = CURRENTSCENE::Map});
    UiLayer::getInstance()->addChild(create<DailyView>());
    pass(1_s);
    EXPECT_THAT(allShown("daily/flag"), IsEmpty());
    EXPECT_THAT(allShown("today"), IsEmpty());

    // The level stops on the map lie under the calendar, and none may start a level.
    for (const Node* stop : allShown("podium")) tap(stop);
    pass(2_s);
    EXPECT_EQ(sceneId(), CURRENTSCENE::Map);
    tap("daily/close");
    EXPECT_EQ(view<DailyView>(), nullptr);
}

}  // namespace
