/*
 * Drives the promotion button and the teaser on the home screen and checks what they show and
 * which links the host is asked to open. Tests that need apps serve lists from the local server
 * and pass time with passOnline, so answers land between steps. Nodes are found by name, and slots
 * also by index or tag.
 */
#include <set>

#include "engine/scene/sprite.h"
#include "frame/bridge/host_callbacks.h"
#include "promo/promo_fixture.h"

using namespace engine;
using namespace testing;

namespace {

class MoreGames : public support::PromoFixture {
protected:
    // Hidden slots are included, so an index here means a fixed place and not the nth visible app.
    std::vector<Node*> slots() { return allNamed("name_root").at(0)->parent()->child("root")->children(); }
};

TEST_F(MoreGames, TheHomeButtonSlidesInChangesItsPictureAndOpensTheWall) {
    launch({.scene = Scene::Home, .safeArea = Rect{{40, 0}, {984, 680}}});
    pass(0.9_s);
    EXPECT_FALSE(shown("moregames"));
    pass(0.15_s);
    EXPECT_LT(shown("moregames")->boxInWindow().right(), 40);
    pass(0.6_s);
    // At 1.05 s the button was still left of the safe area, which starts at 40; by 1.65 s it must
    // be inside.
    EXPECT_GT(shown("moregames")->boxInWindow().left(), 40);

    const auto* icon = shown("moregames")->child<Sprite>("icon");
    std::set<std::string> pictures;
    for (int turn = 0; turn < 14; ++turn, pass(0.75_s)) pictures.insert(icon->picture());
    EXPECT_THAT(pictures, SizeIs(7));

    drag(centerOf(shown("moregames")), {600, 600});
    EXPECT_TRUE(shown("app_view"));
}

TEST_F(MoreGames, TheTeaserOffersOneNewAppAndTwoHotOnes) {
    start(Scene::Home);
    passOnline(2.5_s);
    serveLists(1, 2, 1);
    passOnline(2_s);
    // The new app always leads, while the two hot ones may come in either order.
    EXPECT_THAT(shownSlots("root"),
                AnyOf(ElementsAre("new0", "hot0", "hot1"), ElementsAre("new0", "hot1", "hot0")));

    tap("hot1");
    // Install buttons share a name, so the slot's tag picks the one that belongs to new0.
    tap(shown("install", slots()[0]->tag())->toWindow({58, 20}));
    EXPECT_THAT(takeOpenedLinks(), ElementsAre(linkOf("hot1"), linkOf("new0")));
    EXPECT_FALSE(shown("app_view"));
}

TEST_F(MoreGames, TheTeaserSkipsTheFirstSlotWhenEveryNewAppIsInstalled) {
    serveLists(1, 2, 1);
    start(Scene::Home);
    frame::setAppList("new0");
    passOnline(3_s);
    EXPECT_FALSE(slots()[0]->isVisible());
    EXPECT_THAT(shownSlots("root"), UnorderedElementsAre("hot0", "hot1"));
}

TEST_F(MoreGames, TheTeaserWobblesOnlyOnceItsLastIconIsThere) {
    serveLists(1, 2, 1);
    // Must follow serveLists, which registers a good icon for hot0 at this same target.
    server.answer("/icon?hot0", "", 500);
    start(Scene::Home);
    passOnline(2_s);
    EXPECT_TRUE(shown("app_loading"));
    EXPECT_FALSE(slots()[0]->hasActions());

    server.answer("/icon?hot0", png(4, 4));
    passOnline(3_s);
    EXPECT_FALSE(shown("app_loading"));
    EXPECT_TRUE(waitUntil([&] { return slots()[2]->rotation() < -5; }, 4_s));
}

}  // namespace
