/*
 * Checks how a won trophy is presented and how the shelf lets it be dragged. Trophies are opened
 * through the manager, and scene switches then bring up the popup or the shelf. Runs within a test
 * share a home folder, so a second launch shows what was saved.
 */
#include "screens/trophies/new_trophy_popup.h"
#include "screens/trophies/trophy_manager.h"
#include "screens/trophies/trophy_shelf.h"
#include "support/game_fixture.h"

using namespace engine;
using namespace frame;
using namespace screens;
using namespace testing;
using support::IsAt;

namespace {

class Trophies : public support::GameFixture {
protected:
    static TrophyManager& trophies() { return *TrophyManager::getInstance(); }
    static void switchTo(CURRENTSCENE scene) { ScreenManager::getInstance()->changeScene(scene, false); }

    // Starts a new run each time, yet trophies won in earlier runs of the same test stay won; an
    // empty list therefore shows just those.
    void openShelfWith(std::initializer_list<int> won, Size window = kDesignSize) {
        launch({.scene = CURRENTSCENE::Map, .size = window});
        for (int id : won) trophies().openTrophy(id);
        switchTo(CURRENTSCENE::TrophyShelf);
    }
};

TEST_F(Trophies, AWonTrophyStopsTheNextSwitchAndLeadsToTheShelf) {
    launch({.scene = CURRENTSCENE::Home});
    trophies().openTrophy(3);
    switchTo(CURRENTSCENE::Map);
    ASSERT_EQ(view<TrophyOpenView>(), nullptr) << "leaving the home screen is never stopped";
    // Drops the sounds so far, so that the check below hears only those of the popup.
    audio().takeSounds();

    // The level is asked for, but the trophy holds the switch back and the shelf opens in its
    // place.
    switchTo(CURRENTSCENE::Level1);
    EXPECT_EQ(sceneId(), CURRENTSCENE::Map);
    EXPECT_THAT(audio().takeSounds(), ElementsAre("lingling.mp3", "hecai.mp3"));
    EXPECT_THAT(allShown("jiangbei"), ElementsAre(Property(&Node::tag, 3)));
    EXPECT_EQ(shown("guang"), nullptr);
    pass(0.6_s);
    EXPECT_NE(shown("guang"), nullptr);

    for (const Node* stop : allShown("podium")) tap(stop);
    pass(2_s);
    EXPECT_EQ(sceneId(), CURRENTSCENE::Map) << "the map beneath feels nothing";
    ASSERT_TRUE(waitUntil([&] { return !view<TrophyOpenView>(); }));
    // About 240 steps in the whole run: the popup closes by itself after some four seconds.
    EXPECT_NEAR(game().stepCount(), 4 * 60, 3);
    EXPECT_NE(screen<TrophyView>(), nullptr);
    EXPECT_THAT(allShown("jiangbei"), ElementsAre(Property(&Node::tag, 3)));
    EXPECT_THAT(allShown("jiangbeihui"), AllOf(SizeIs(8), Each(Property(&Node::tag, Ne(3)))));

    trophies().openTrophy(3);
    switchTo(CURRENTSCENE::Map);
    EXPECT_EQ(sceneId(), CURRENTSCENE::Map) << "a trophy is presented once";
}

TEST_F(Trophies, ADraggedTrophyKeepsItsPlaceInTheNextRun) {
    openShelfWith({5}, {2048, 1360});
    const Vec2 start = shown("jiangbei", 5)->position();
    EXPECT_THAT(trophies().getTrophy(5), FieldsAre(5, start.x, start.y, true));

    // Grabbing off the centre shows that the trophy keeps its distance to the finger and does not
    // jump to it.
    press(centerOf(shown("jiangbei", 5)) + Vec2{20, 20}, 1);
    slideTo(fingerPosition(1) + Vec2{201.4f, -100}, 1);
    EXPECT_EQ(shown("jiangbei", 5)->z(), 100);
    // A second finger neither takes it over nor makes the first lose it.
    drag(fingerPosition(1), {900, 900});
    lift(1);
    EXPECT_EQ(shown("jiangbei", 5)->z(), 1);

    drag(centerOf(shown("jiangbeihui", 1)), {900, 900});
    EXPECT_THAT(trophies().getTrophy(1), FieldsAre(1, 0, 0, false));

    openShelfWith({});
    // On this window two pixels make one unit. The finger went 201.4 across, which is 100.7 units,
    // and the saved place drops the fraction: 100.
    EXPECT_THAT(shown("jiangbei", 5)->position(), IsAt(start + Vec2{100, -50}, 0));
}

TEST_F(Trophies, TheHandShowsOnlyWhileTheFirstTrophyHasNeverBeenPlaced) {
    openShelfWith({2});
    EXPECT_EQ(shown("move_head"), nullptr);
    openShelfWith({1});
    ASSERT_NE(shown("move_head"), nullptr);
    tap("jiangbeihui", 3);
    EXPECT_NE(shown("move_head"), nullptr);
    // Touching trophy 2 is enough to send the hand away, though trophy 1 brought it, and the next
    // run remembers that.
    tap("jiangbei", 2);
    EXPECT_EQ(shown("move_head"), nullptr);
    openShelfWith({});
    EXPECT_EQ(shown("move_head"), nullptr);
}

}  // namespace
