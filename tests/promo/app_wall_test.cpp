/*
 * Checks the app wall as the player sees it: which apps and badges it shows, how it scrolls, and
 * how it fills while lists or icons are still on their way. The tests serve lists of chosen
 * lengths, open the wall with openWall() or a plain tap, and then inspect the visible nodes.
 * Window coordinates grow upwards, so content below the screen has a negative top.
 */
#include "promo/app_wall.h"

#include "promo/promo_fixture.h"

using namespace engine;
using namespace testing;

namespace {

class AppWall : public support::PromoFixture {
protected:
    void openWall() {
        tap("moregames");
        passOnline(2_s);
    }

    Names badged() {
        Names names;
        for (const Node* badge : allShown("badge")) names.push_back(badge->parent()->name());
        return names;
    }
};

TEST_F(AppWall, ShowsBothListsWithTheirBadges) {
    serveLists(9, 20, 1);
    startLoaded();
    openWall();
    EXPECT_EQ(shownSlots("xin"), numbered("new", 6));
    // Six of the nine new apps and all twenty hot ones make 26 icons.
    EXPECT_THAT(allShown("kuang/icon"), SizeIs(26));
    EXPECT_THAT(shown("gundong/gengduo")->children(), SizeIs(4));

    // The badges of the new apps follow one of six fixed patterns, chosen by badgeRow(), while
    // those of the hot apps come from the manager's own indexes.
    const Names rows[] = {{"new1", "new4"},         {"new2", "new5"}, {"new3"},
                          {"new1", "new3", "new5"}, {"new2", "new4"}, {"new3", "new5"}};
    Names expected = rows[manager().badgeRow()];
    for (const int index : manager().hotBadge()) expected.push_back("hot" + std::to_string(index));
    EXPECT_EQ(badged(), expected);
}

TEST_F(AppWall, ScrollsToItsLastAppAndTellsTapsFromDrags) {
    serveLists(2, 31, 1);
    startLoaded();
    openWall();
    const Vec2 first = centerOf(shown("new1"));
    // A finger that moves 21 units makes a drag and opens nothing, while 20 units still count as a
    // tap.
    drag(first - Vec2{21, 0}, first);
    EXPECT_THAT(takeOpenedLinks(), IsEmpty());
    drag(first - Vec2{20, 0}, first);
    EXPECT_THAT(takeOpenedLinks(), ElementsAre(linkOf("new1")));

    EXPECT_LT(shown("hot30")->boxInWindow().top(), 0);
    for (int swipe = 0; swipe < 3; ++swipe) drag({500, 50}, {500, 600});
    pass(2_s);
    EXPECT_THAT(shown("hot30/name")->boxInWindow().bottom(), AllOf(Gt(20), Lt(100)));
    tap("hot30");
    EXPECT_THAT(takeOpenedLinks(), ElementsAre(linkOf("hot30")));
}

TEST_F(AppWall, StandsStillWhenEverythingFits) {
    serveLists(1, 6, 1);
    startLoaded();
    openWall();
    const Vec2 before = centerOf(shown("hot0"));
    drag({500, 50}, {500, 600});
    EXPECT_THAT(centerOf(shown("hot0")), support::IsAt(before));
}

TEST_F(AppWall, WaitsForItsListsAndThenAtAMissingIcon) {
    start();
    openWall();
    EXPECT_THAT(shownSlots("xin"), IsEmpty());

    serveLists(3, 1, 1);
    server.answer("/icon?new1", "", 500);
    passOnline(3_s);
    EXPECT_THAT(shownSlots("xin"), ElementsAre("new0"));
    // Slots fill in order, so the missing second icon holds back the third app too, and the
    // loading sign stands on the second slot.
    EXPECT_THAT(centerOf(shown("app_loading")), support::IsAt(centerOf(shown("xin")->children()[1])));

    server.answer("/icon?new1", png(4, 4));
    passOnline(5_s);
    EXPECT_THAT(allShown("kuang/icon"), SizeIs(4));
    EXPECT_FALSE(shown("app_loading"));
}

TEST_F(AppWall, IsFullAtOnceTheSecondTime) {
    serveLists(3, 1, 1);
    startLoaded();
    tap("moregames");
    pass(0.4_s);
    EXPECT_THAT(shownSlots("xin"), IsEmpty());
    pass(1_s);
    closeWall();

    tap("moregames");
    EXPECT_THAT(shownSlots("xin"), SizeIs(3));
    EXPECT_EQ(shown("new2/name")->opacity(), 255);
    // Even when everything is loaded, the hot apps follow a moment after the new ones.
    EXPECT_FALSE(shown("hot0"));
    pass(0.35_s);
    EXPECT_TRUE(shown("hot0"));
}

}  // namespace
