/*
 * Plays the map screen in a running game and checks how a stop is chosen, which tip shows, how a
 * cloud drifts and how the walker moves. The tests launch a run first, then tap or call the screen
 * directly, let game time pass and read the scene or node positions. Direct calls serve cases that
 * no ordinary tap brings about, such as a stop that does not exist.
 */
#include "engine/text/label.h"
#include "frame/data_manager.h"
#include "screens/map/map_manager.h"
#include "screens/map/map_view.h"
#include "screens/menu_fixture.h"
#include "screens/rating/rating_manager.h"

using namespace engine;
using namespace screens;
using namespace testing;
using support::IsAt;

namespace {

using Map = support::MenuFixture;

TEST_F(Map, EveryStopZoomsInAndOpensItsLevel) {
    for (int stop = 1; stop <= 6; ++stop) {
        SCOPED_TRACE(stop);
        // Odd stops are tried on a 1024x768 window and even ones on 1920x864, so both shapes get
        // three of the six.
        launch({.scene = Scene::Map, .size = stop % 2 ? Size{1024, 768} : Size{1920, 864}});
        const Node* picture = shown("step", stop);
        const Node* layout = screen<MapView>()->getUINode();
        // Place and scale must be read before the tap, because the zoom changes the layout they
        // are measured from.
        const Vec2 place = picture->positionInWindow();
        const float scale = layout->scaleX();

        // Near the edge of the picture, where a small finger may well land.
        tap(place + Vec2{0, -80 * scale});
        pass(1.4_s);
        // The picture has to stay put while the layout grows by a fifth: the zoom is centred on
        // the chosen stop.
        EXPECT_THAT(picture->positionInWindow(), IsAt(place));
        EXPECT_FLOAT_EQ(layout->scaleX(), scale * 1.2f);
        EXPECT_EQ(sceneId(), Scene::Map);
        // The level may open no sooner than 1.4 and no later than 1.6 seconds after the tap.
        pass(0.2_s);
        EXPECT_EQ(sceneId(), frame::levelScene(stop));
        EXPECT_EQ(MapManager::getInstance()->getCurrentMap(), stop);
    }
}

TEST_F(Map, OnceAStopIsChosenNoOtherCounts) {
    launch({.scene = Scene::Map});
    tap(Vec2{520, 280});  // the pond
    // Finger 1 goes down on stop 2 first and lifts after stop 1 was tapped, so a late release must
    // not change the choice.
    press(centerOf(shown("step", 2)), 1);
    tap("step", 1);
    lift(1);
    pass(1.1_s);
    tap("step", 2);
    pass(0.4_s);
    EXPECT_EQ(sceneId(), Scene::Level1);
    EXPECT_EQ(frame::DataManager::getInstance()->getLastRoomZUPAGAME(), 1);
    EXPECT_THAT(audio().takeSounds(), Contains(EndsWith("click_btn.mp3")).Times(1));
}

TEST_F(Map, OnlyAPictureOrLabelOfAStopLeadsToALevel) {
    // Tag 7 lies past the last stop, tag 0 before the first, and "tree" has a good tag but the
    // wrong name.
    const std::tuple<const char*, int, Scene> cases[] = {{"level", 2, Scene::Level2},
                                                         {"level", 7, Scene::Map},
                                                         {"step", 0, Scene::Map},
                                                         {"tree", 2, Scene::Map}};
    for (const auto& [name, tag, scene] : cases) {
        launch({.scene = Scene::Map});
        Node* chosen = create<Node>();
        chosen->setName(name);
        chosen->setTag(tag);
        screen<MapView>()->getUINode()->addChild(chosen);
        screen<MapView>()->onSeleteScene(chosen);
        pass(1.6_s);
        EXPECT_EQ(sceneId(), scene) << name << tag;
    }
}

TEST_F(Map, EachVisitShowsTheNextTip) {
    launch({.scene = Scene::Map});
    // Otherwise the rating prompt would come up during the repeated visits below.
    PingFenManager::rememberRated();
    pass(1_s);
    // The seventh visit expects tip 1 again, which proves that the tips wrap after six.
    for (int tip : {1, 2, 3, 4, 5, 6, 1}) {
        const auto bubbles = allShown("tip");
        ASSERT_THAT(bubbles, ElementsAre(Property(&Node::tag, tip)));
        EXPECT_THAT(bubbles[0]->child<Label>("text")->text(), HasSubstr(tip == 6 ? "puppy" : "this one"));
        revisitMap();
    }
}

TEST_F(Map, ACloudLeavesOnTheRightAndReturnsFromTheLeft) {
    launch({.scene = Scene::Map, .size = {1920, 864}});
    const Node* cloud = shown("cloud");
    ASSERT_TRUE(waitUntil([&] { return cloud->boxInWindow().left() > 1917; }));
    // The short limit tells a jump to the left from a slow drift back across the window.
    ASSERT_TRUE(waitUntil([&] { return cloud->x() < 0; }, 0.1_s));
    EXPECT_NEAR(cloud->boxInWindow().right(), 0, 0.5);
}

TEST_F(Map, TheWalkerGoesStopByStop) {
    launch({.scene = Scene::Map});
    auto* map = screen<MapView>();
    const Node* walker = map->ui("shu/ren");
    const auto above = [&](int stop) {
        const Rect marker = allNamed("marker", stop).at(0)->box();
        return IsAt({marker.center().x, marker.top()}, 12);
    };
    map->InitMap();
    EXPECT_FALSE(shown("number"));
    frame::DataManager::getInstance()->setLastRoomZUPAGAME(4);
    map->enterMap();
    EXPECT_TRUE(walker->isShown());
    EXPECT_THAT(walker->position(), above(4));

    map->setTargetStop(2);
    map->moveNode(0);
    // From stop 4 the walker passes 3 and reaches 2, half a second for each.
    for (int stop : {3, 2}) {
        pass(0.5_s);
        EXPECT_THAT(walker->position(), above(stop));
    }

    // There is no stop 9, so it stays at the last one, jumping.
    map->setTargetStop(9);
    map->moveNode(2);
    pass(4_s);
    // Only x is compared, since the jumping keeps changing y.
    EXPECT_NEAR(walker->x(), allNamed("marker", 6).at(0)->x(), 0.5);
    EXPECT_TRUE(walker->hasActions());
}

}  // namespace
