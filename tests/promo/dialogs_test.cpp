/*
 * Checks how the exit dialog, the suggestions and the app wall behave alone and on top of each
 * other. The tests open and close them in different orders and look at who gets a touch, what is
 * paused, whether the banner is hidden and which view is in front. A longer test plays random
 * input with four fingers and then demands that everything can still be closed. The last one
 * checks the shortening of app names by itself.
 */
#include <random>
#include <set>

#include "engine/actions/actions.h"
#include "frame/bridge/host_callbacks.h"
#include "frame/button_layer.h"
#include "promo/app_slots.h"
#include "promo/promo_fixture.h"

using namespace engine;
using namespace testing;

namespace {

class Dialogs : public support::PromoFixture {
protected:
    void pressBack() {
        game().back();
        // Leaves time for the dialog to slide in or out before the test looks at it.
        passOnline(0.6_s);
    }

    bool isBannerShown() { return shown("banner_bg") != nullptr; }
    static std::size_t distinct(const Names& names) { return std::set(names.begin(), names.end()).size(); }
};

TEST_F(Dialogs, TheBackKeyOpensOneExitDialogWithThreeApps) {
    serveLists(1, 1, 10);
    start();
    pressBack();
    // The dialog is already open, so the second press must not add another.
    pressBack();
    ASSERT_THAT(allNamed("tuichu_view"), SizeIs(1));
    const Names apps = shownSlots("gengduo");
    ASSERT_EQ(distinct(apps), 3u);
    EXPECT_FALSE(shown("app_loading"));

    host().takeCalls();
    // The open dialog keeps this tap from the button behind it, so the scene is still the same a
    // few lines further down.
    tap("mainbtn_next");
    tap(apps[0]);
    // The point is given in the coordinates of the "wan" node and converted to the window, so the
    // tap lands on that part of the slot.
    tap(shown(apps[2] + "/wan")->toWindow({55, 20}));
    EXPECT_THAT(takeOpenedLinks(), ElementsAre(linkOf(apps[0]), linkOf(apps[2])));
    EXPECT_EQ(sceneId(), Scene::AdsOnly);
    tap("tuichu");
    EXPECT_THAT(host().takeMethods(), ElementsAre("onExit"));

    tap("close");
    // This press comes while the dialog is still sliding out. It must not open a new one; only the
    // next press does.
    pressBack();
    EXPECT_THAT(allNamed("tuichu_view"), IsEmpty());
    pressBack();
    EXPECT_THAT(allNamed("tuichu_view"), SizeIs(1));
}

TEST_F(Dialogs, LetTouchesThroughAndLoseTheirBackdropAsTheySlideOut) {
    start();
    pressBack();
    // Holds its own reference, so the backdrop can still be examined while its dialog is leaving.
    const engine::Ref<Node> backdrop = shown("tuichu_view/grayLayer");
    tap("close");
    // Tapped straight after "close", without waiting: a dialog on its way out no longer takes
    // touches.
    tap("mainbtn_next");
    EXPECT_EQ(sceneId(), Scene::Map);
    pass(0.4_s);
    ASSERT_TRUE(backdrop->isInScene());
    EXPECT_LT(backdrop->opacity(), 50);
}

TEST_F(Dialogs, TheBannerReturnsWithTheLastOfThem) {
    serveLists(1, 1, 1);
    startLoaded();
    frame::onBannerSuccess();
    ASSERT_TRUE(isBannerShown());

    // From here the three views are stacked and closed in turn. The banner has to stay away until
    // the suggestions, opened first and closed last, are gone.
    openSuggestions();
    EXPECT_FALSE(isBannerShown());
    pressBack();
    choose("tuichu_view", "more_apps");
    pass(1_s);
    // The wall takes the taps that would reach the exit dialog's buttons.
    host().takeCalls();
    tap("tuichu");
    EXPECT_THAT(host().takeMethods(), Not(Contains("onExit")));

    closeWall();
    EXPECT_FALSE(isBannerShown());
    choose("tuichu_view", "close");
    EXPECT_FALSE(isBannerShown());
    choose("cai_view", "bg/btn_more");
    closeWall();
    EXPECT_FALSE(isBannerShown());
    choose("cai_view", "bg/btn_close");
    EXPECT_TRUE(isBannerShown());
}

TEST_F(Dialogs, TheSuggestionsHoldTheScreenUntilTheyHaveGone) {
    serveLists(1, 4, 1);
    start();
    auto* level = create<Node>();
    auto* actor = create<Node>();
    level->addChild(actor);
    actor->run(moveBy(1_s, {100, 0}));
    frame::MainLayer::getInstance()->addUINode(level);

    openSuggestions();
    passOnline(2_s);
    EXPECT_THAT(shownSlots("kuang_root"), UnorderedElementsAreArray(numbered("hot", 4)));
    tap("hot2");
    EXPECT_THAT(takeOpenedLinks(), ElementsAre(linkOf("hot2")));
    // After two seconds a running action of one second would be finished, so a position of 0 shows
    // that the level stands still.
    EXPECT_EQ(actor->x(), 0);

    choose("cai_view", "bg/btn_close");
    pass(1_s);
    // The action was only held, not dropped, and completes once the level runs again.
    EXPECT_FLOAT_EQ(actor->x(), 100);
}

// The level opens them by the clock, whatever the child has opened meanwhile.
TEST_F(Dialogs, WhatIsInFrontGetsTheTouchWhenTheSuggestionsOpenLate) {
    start();
    frame::ButtonLayer::getInstance()->onSave();
    pressBack();
    openSuggestions();
    pass(1_s);
    // The last child of the root is the one in front. The exit dialog keeps that place although
    // the suggestions opened after it.
    EXPECT_EQ(root().children().back()->name(), "tuichu_view");
    choose("tuichu_view", "close");
    choose("cai_view", "bg/btn_close");
    EXPECT_FALSE(shown("cai_view"));
}

TEST_F(Dialogs, CanAllBeClosedAfterFourFingersHaveBeenAtThem) {
    // Fixed seeds make every sequence of moves repeatable, and the trace names the seed that
    // failed.
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        launch({.scene = Scene::Home, .seed = seed});
        std::mt19937 dice(seed);
        bool down[4] = {};
        for (int move = 0; move < 600; ++move) {
            const auto targets = nodesWhere([](Node& node) {
                static const std::set<std::string> buttons{"close",     "more_apps", "btn_more", "btn_close",
                                                           "moregames", "face",      "kuang"};
                return node.isShown() && buttons.contains(node.name());
            });
            // With no button in sight the origin is used, as a remainder by zero is undefined.
            const Vec2 point = targets.empty() ? Vec2{} : centerOf(targets[dice() % targets.size()]);
            const int finger = static_cast<int>(dice() % 4);
            // One roll in 40 presses back, another opens the suggestions, and ten in all let time
            // pass. A finger that is down moves on every fourth value, and each round then presses
            // or lifts the chosen finger.
            const auto roll = dice() % 40;
            if (roll == 0) game().back();
            if (roll == 1 && !shown("cai_view")) openSuggestions();
            if (roll < 10) pass(0.2_s);
            if (down[finger] && roll % 4 == 0) game().fingerMove(finger, point);
            down[finger] = !down[finger];
            down[finger] ? press(point, finger) : lift(finger);
        }
        // Fingers left down could disturb the single taps that follow.
        for (int finger = 0; finger < 4; ++finger) {
            if (down[finger]) lift(finger);
        }
        pass(4_s);

        while (auto* front = dynamic_cast<frame::BaseView*>(root().children().back())) {
            // The weak reference turns empty when the view is destroyed. The assertion also ends
            // the test if a view will not close, where the loop would otherwise go on for ever.
            const Weak<Node> closing = front;
            // Matches both "close" and "btn_close". The last match is tapped, and it has to be the
            // button of the view in front.
            const auto buttons = nodesWhere([](Node& node) { return node.name().ends_with("close"); });
            tap(buttons.back());
            pass(1_s);
            ASSERT_FALSE(closing) << closing->name();
        }
        // A view that closed without releasing what it had paused would leave a node behind here.
        EXPECT_THAT(nodesWhere([](Node& node) { return node.isPaused(); }), IsEmpty());
    }
}

// The limit is 18 bytes, not characters. With 17 digits and a two-byte letter the cut falls back
// to 17, while 16 digits and the letter fit exactly. A string of 30 stray continuation bytes comes
// out as 15, so the search for a character's start does not empty it.
TEST(ShortName, IsCutAfterAWholeCharacter) {
    const std::pair<std::string, std::string> cases[] = {
        {"123456789012345678", "123456789012345678"},     {"1234567890123456789", "123456789012345678"},
        {"12345678901234567é", "12345678901234567"},      {"1234567890123456é!", "1234567890123456é"},
        {"123456789012345\U0001F600", "123456789012345"}, {std::string(30, '\x80'), std::string(15, '\x80')}};
    for (const auto& [name, shown] : cases) EXPECT_EQ(promo::shortName(name), shown);
}

}  // namespace
