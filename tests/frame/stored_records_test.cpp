/*
 * Checks what the trophy, card, map and calendar managers carry from one run to the next. A test
 * changes something, lets a frame pass and launches again on the same settings, so the new run's
 * managers show what was really stored.
 */
#include "engine/files/settings.h"
#include "frame/local_manager.h"
#include "screens/cards/collection_manager.h"
#include "screens/daily/daily_manager.h"
#include "screens/map/map_manager.h"
#include "screens/trophies/trophy_manager.h"
#include "support/game_fixture.h"

using namespace engine;
using namespace frame;
using namespace testing;

namespace {

using namespace screens;
using StoredRecords = support::GameFixture;

TEST_F(StoredRecords, ComeBackInTheNextRun) {
    launch();
    TrophyManager::getInstance()->openTrophy(9);
    TrophyManager::getInstance()->changeTrophyPosition(9, 120, -3);
    // The last card is number 12. Setting the field changes only memory; the call below writes it.
    CollectionManager::getInstance()->cards().back().open = true;
    LocalManager::getInstance()->writeLocal_Collect();
    director().settings().setBool("map10_open", false);
    step();

    launch();
    EXPECT_EQ(director().settings().getInt("trophy9_x"), 120);
    EXPECT_THAT(TrophyManager::getInstance()->getTrophy(9), FieldsAre(9, 120, -3, true));
    EXPECT_THAT(TrophyManager::getInstance()->getTrophy(1), FieldsAre(1, 0, 0, false));
    EXPECT_THAT(TrophyManager::getInstance()->getTrophy(10), FieldsAre(10, 0, 0, false));
    // Which trophy is newly open is known only to the run that opened it.
    EXPECT_EQ(TrophyManager::getInstance()->getNewOpenTrophy(), 0);
    EXPECT_THAT(CollectionManager::getInstance()->getCollect(12), FieldsAre(12, 1105, true));
    EXPECT_TRUE(MapManager::getInstance()->getMap(10).open) << "whatever is stored";
    EXPECT_THAT(MapManager::getInstance()->getMap(11), FieldsAre(11, false));
}

TEST_F(StoredRecords, OnlyOpeningAClosedMapWritesThemAll) {
    launch();
    MapManager& maps = *MapManager::getInstance();
    maps.openMap(3);
    // Map 3 is open from the start, so opening it again does nothing: no new map is noted and
    // nothing is written.
    EXPECT_EQ(maps.getNewOpenMap(), 0);
    EXPECT_FALSE(director().settings().getBool("map10_open"));

    // Index 2 is map 3, as the numbers start at 1.
    maps.maps()[2].open = false;
    maps.openMap(3);
    EXPECT_EQ(maps.getNewOpenMap(), 3);
    // Only map 3 was opened, yet map 10 has its entry too: one opening writes the whole list.
    EXPECT_TRUE(director().settings().getBool("map3_open") && director().settings().getBool("map10_open"));
}

TEST_F(StoredRecords, CalendarGrantsOneDayPerVisitAndStartsOverAfterSeven) {
    // A gap of several days must not restart the count; it goes by visits, not by days in a row.
    constexpr std::time_t kThreeDays = 3 * 24 * 60 * 60;
    for (int visit = 0; visit < 9; ++visit) {
        launch();
        director().setCalendar(1'700'000'000 + visit * kThreeDays);
        DailyManager& calendar = *DailyManager::getInstance();
        EXPECT_TRUE(calendar.openDailyView());
        EXPECT_FALSE(calendar.openDailyView());
        // Visit 0 opens day 1, visit 6 all seven; visit 7 gives 7 % 7 + 1 = 1 and starts over.
        for (const DAILY_TYPE& day : calendar.days()) EXPECT_EQ(day.open, day.id <= visit % 7 + 1) << visit;
        step();
    }
}

}  // namespace
