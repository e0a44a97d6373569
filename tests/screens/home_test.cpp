/*
 * Checks the home screen: its opening animation, the start button, and the rate, service and
 * language buttons with the panels they open. Each test launches straight into the scene, then
 * taps by node name and lets time pass for the animations. Several timings are checked from both
 * sides, just before and just after the expected moment. Choosing a language brings the home scene
 * up anew, so tests wait to arrive there before they read the result.
 */
#include "engine/scene/sprite.h"
#include "engine/widgets/loading_bar.h"
#include "screens/language/language_chooser.h"
#include "screens/menu_fixture.h"
#include "screens/service/service_panel.h"

using namespace engine;
using namespace screens;
using namespace testing;
using support::IsAt;

namespace {

using Home = support::MenuFixture;

TEST_F(Home, TheTitleIsWipedInAndThenTheCastArrives) {
    launch({.scene = Scene::Home, .size = {1920, 864}});
    const auto* title = dynamic_cast<LoadingBar*>(shown("biaoti"));
    // Looked up with allNamed because she is still hidden, and her place is noted before she is
    // moved out of the window.
    const Node* luna = allNamed("ren1").at(0);
    const Vec2 lunasPlace = luna->position();

    pass(2.9_s);
    EXPECT_EQ(title->percent(), 0);
    // Stops on the very step that shows 50 percent, from which steps can be counted: the wipe
    // gains one percent a step, so 49 more leave it at 99 and the cast hidden.
    ASSERT_TRUE(waitUntil([&] { return title->percent() == 50; }, 1_s));
    EXPECT_THAT(shown("node_par")->position(), IsAt(title->position()));
    step(49);
    EXPECT_FALSE(luna->isVisible());

    step();
    EXPECT_EQ(title->percent(), 100);
    // The right edge is below zero, so both begin wholly outside the window on the left.
    for (const char* name : {"ren1", "ren2"}) EXPECT_LT(shown(name)->boxInWindow().right(), 0) << name;
    pass(4_s);
    EXPECT_THAT(luna->position(), IsAt(lunasPlace));
    EXPECT_THAT(allNamed("node_par/par"), IsEmpty());
}

TEST_F(Home, TheStartButtonWorksOnceAndOnlyAfterLanding) {
    launch({.scene = Scene::Home});
    waitFor("kaishi");
    // The button can be seen by now but is still on its way, so the tap must neither start the
    // game nor make its sound.
    pass(0.8_s);
    tap("kaishi");
    awaitStartButton();
    EXPECT_THAT(audio().takeSounds(), Not(Contains(EndsWith("kaishi.mp3"))));

    tap("kaishi");
    pass(1.3_s);
    // The scene changes between 1.3 and 1.6 s after the first tap; a second tap meanwhile must not
    // delay it.
    tap("kaishi");
    EXPECT_EQ(sceneId(), Scene::Home);
    pass(0.3_s);
    EXPECT_EQ(sceneId(), Scene::Map);
}

TEST_F(Home, TheRateButtonSpeaksTheLanguageAndOpensTheStore) {
    const std::pair<Language, const char*> cases[] = {{Language::Chinese, "rateus/pingjia_zhongwen.png"},
                                                      {Language::English, "rateus/pingjia_yingwen.png"},
                                                      {Language::Thai, "rateus/pingjia.png"}};
    for (const auto& [spoken, picture] : cases) {
        // A fresh folder for each language, so nothing saved by the case before is read.
        const puppet::TemporaryFolder home;
        launch({.scene = Scene::Home, .language = spoken, .home = home.path()});
        EXPECT_EQ(dynamic_cast<Sprite*>(shown("common"))->picture(), picture);
        host().takeCalls();
        tap("common");
        EXPECT_THAT(host().takeMethods(), ElementsAre("onCommon"));
    }
}

TEST_F(Home, TheServicePanelSwallowsTapsUntilItIsClosed) {
    launch({.scene = Scene::Home});
    tap("kefu");
    pass(0.6_s);
    // The language button lies under the panel, which has to swallow this tap.
    tap("face");
    EXPECT_FALSE(view<LanguageView>());
    ASSERT_TRUE(view<KeFuView>());

    // Pressing the close button is enough, even when the finger is lifted far away.
    drag(centerOf(shown("close")), {10, 10});
    pass(0.6_s);
    EXPECT_FALSE(view<KeFuView>());
    EXPECT_FLOAT_EQ(shown("kefu")->scaleX(), 0.7f);
}

TEST_F(Home, TheChooserOpensOnAWholeTapAndClosesWithoutAChange) {
    launch({.scene = Scene::Home});
    // Unlike the close button, this one needs the finger to be lifted on it as well.
    drag(centerOf(shown("face")), {500, 300});
    EXPECT_FALSE(view<LanguageView>());

    tap("face");
    // A tap beside the chooser does not close it.
    tap(Vec2{10, 10});
    ASSERT_TRUE(view<LanguageView>());
    tap("close");
    EXPECT_FALSE(view<LanguageView>());
    EXPECT_EQ(language(), Language::English);
}

TEST_F(Home, OnlyTheFirstChoiceOfLanguageCounts) {
    launch({.scene = Scene::Home});
    tap("face");
    tap("language", static_cast<int>(Language::Korean));
    // Once Korean is chosen, a second language and the close button are both ignored until the
    // scene has come up again.
    tap("language", static_cast<int>(Language::French));
    tap("close");
    EXPECT_TRUE(view<LanguageView>());
    arriveAt(Scene::Home);
    EXPECT_EQ(language(), Language::Korean);
    EXPECT_FALSE(view<LanguageView>());
}

TEST_F(Home, TheDeviceButtonTakesTheHostsLanguageIfItHasOne) {
    launch({.scene = Scene::Home});
    // The order matters: "8" selects Russian, and the two answers after it give no usable
    // language, so Russian must stay.
    for (const char* answer : {"8", "no idea", "14"}) {
        host().setAnswer("getLanguage", answer);
        tap("face");
        tap("language", static_cast<int>(Language::Device));
        arriveAt(Scene::Home);
        EXPECT_EQ(language(), Language::Russian) << answer;
    }
}

}  // namespace
