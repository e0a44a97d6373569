/*
 * Checks when the rating prompt opens on the map, what its buttons do and when a rating is
 * remembered. The tests count map visits until the prompt appears, answer it, and look at the
 * calls that reached the recording host or at the saved settings.
 */
#include "engine/core/director.h"
#include "engine/files/settings.h"
#include "frame/local_manager.h"
#include "screens/menu_fixture.h"
#include "screens/rating/rate_button.h"
#include "screens/rating/rating_prompt.h"

using namespace engine;
using namespace screens;
using namespace testing;

namespace {

class Rating : public support::MenuFixture {
protected:
    /// Visits the map until the prompt opens; 0 if it does not.
    int visitsUntilPrompt() {
        // The fourth visit tells a late prompt, which returns 4, from none at all, which returns
        // 0.
        for (int visits = 1; visits <= 4; ++visits) {
            revisitMap();
            if (view<PingFenView>()) return visits;
        }
        return 0;
    }
};

TEST_F(Rating, ComesOnEveryThirdVisitUntilThePlayerRates) {
    launch({.scene = Scene::Home});
    // Both ways of refusing must start the count of three afresh.
    for (const char* refusal : {"quxiao", "close"}) {
        ASSERT_EQ(visitsUntilPrompt(), 3);
        tap(refusal);
        pass(0.6_s);
        EXPECT_FALSE(view<PingFenView>());
    }
    EXPECT_THAT(host().takeMethods(), Not(Contains("onCommon")));

    ASSERT_EQ(visitsUntilPrompt(), 3);
    tap("queren");
    // No game time passes between the two taps, so a quick double tap must still call the host
    // once.
    tap("queren");
    EXPECT_THAT(host().takeMethods(), Contains("onCommon").Times(1));
    EXPECT_EQ(visitsUntilPrompt(), 0);

    // The new run uses the same home folder, so the rating has to outlive the game that took it.
    launch({.scene = Scene::Home});
    EXPECT_EQ(visitsUntilPrompt(), 0);
}

// A host from before the question, such as a Java program without the method, keeps its rating page.
TEST_F(Rating, AHostWithoutARatingPageIsNeverAskedForARating) {
    const std::pair<std::optional<std::string>, bool> answers[] = {
        {"0", false}, {"1", true}, {std::nullopt, true}};
    for (const auto& [answer, hasPage] : answers) {
        SCOPED_TRACE(answer.value_or("missing"));
        // A folder of its own keeps the visits counted in one case out of the next.
        const puppet::TemporaryFolder home;
        launch({.scene = Scene::Home, .home = home.path(), .answers = {{"hasRatingPage", answer}}});
        waitFor("kefu");
        EXPECT_EQ(view<RateUsView>() != nullptr, hasPage);
        EXPECT_EQ(allNamed("common").empty(), !hasPage);
        EXPECT_EQ(visitsUntilPrompt(), hasPage ? 3 : 0);
    }
}

TEST_F(Rating, IsRememberedOnlyWhenThePageHasOpened) {
    // No answer stands for a host that lacks the method: the prompt closes, but nothing is saved
    // and it returns after three visits.
    launch({.scene = Scene::Home, .answers = {{"onCommon", std::nullopt}}});
    ASSERT_EQ(visitsUntilPrompt(), 3);
    tap("queren");
    pass(0.6_s);
    EXPECT_FALSE(view<PingFenView>());
    EXPECT_FALSE(director().settings().getBool(frame::kRatedKey));
    ASSERT_EQ(visitsUntilPrompt(), 3);

    host().setAnswer("onCommon", "");
    tap("queren");
    EXPECT_TRUE(director().settings().getBool(frame::kRatedKey));
}

TEST_F(Rating, KeepsTapsFromTheMapBeneath) {
    launch({.scene = Scene::Home});
    ASSERT_EQ(visitsUntilPrompt(), 3);
    tap("step", 3);
    // Longer than a chosen stop needs to open its level, so a tap that leaked through would show.
    pass(2_s);
    EXPECT_EQ(sceneId(), Scene::Map);
    EXPECT_TRUE(view<PingFenView>());
}

}  // namespace
