/*
 * Plays the first start of the game, from the consent to a level, and checks what a second launch
 * remembers. A launch without options shows the consent until it has been agreed to, and the logo
 * from then on. Host calls are taken just before a tap where only the effect of that tap should
 * count.
 */
#include "frame/sound_manager.h"
#include "screens/consent/consent_view.h"
#include "screens/logo/logo_view.h"
#include "screens/menu_fixture.h"

using namespace engine;
using namespace screens;
using namespace testing;

namespace {

using FirstRun = support::MenuFixture;

TEST_F(FirstRun, LeadsFromTheConsentToALevelAndTheNextRunRemembers) {
    launch();
    pass(0.6_s);
    // The host must not be told to initialise before the player has agreed.
    EXPECT_THAT(host().takeMethods(), Not(Contains("onAllInit")));
    tap("agree");
    pass(0.75_s);
    EXPECT_TRUE(screen<LogoView>());
    EXPECT_THAT(host().takeMethods(), IsSupersetOf({"showSplash", "onAllInit"}));

    arriveAt(Scene::Home);
    tap("face");
    tap("language", static_cast<int>(Language::German));
    arriveAt(Scene::Home);
    awaitStartButton();
    tap("kaishi");
    arriveAt(Scene::Map);

    tap("mainbtn_set_on");
    pass(0.5_s);
    // Switches the sound off, so the next run has a setting other than the default to remember.
    tap("mainbtn_music_on");
    tap("mainbtn_set_off");
    pass(0.5_s);
    tap("step", 2);
    pass(1.6_s);
    EXPECT_EQ(sceneId(), Scene::Level2);

    // Same stored data, new run: consent, language and sound setting must all have been saved.
    launch();
    EXPECT_TRUE(screen<LogoView>());
    arriveAt(Scene::Home);
    EXPECT_EQ(language(), Language::German);
    EXPECT_TRUE(shown("face", static_cast<int>(Language::German)));
    EXPECT_FALSE(frame::sounds().getSoundFlag());
    EXPECT_EQ(audio().musicVolume(), 0);
}

TEST_F(FirstRun, DisagreeingQuitsAndTheConsentComesBack) {
    launch();
    pass(0.3_s);
    tap("agree");  // too early: the card is still growing
    pass(1_s);
    // Discards earlier calls, so that onExit must be the only one the button causes.
    host().takeCalls();
    tap("disagree");
    EXPECT_THAT(host().takeMethods(), ElementsAre("onExit"));

    launch();
    EXPECT_TRUE(screen<YinSiView>());
    EXPECT_FALSE(shown("mainbtn_set_on"));
}

TEST_F(FirstRun, TapsAfterAgreeingAreIgnored) {
    launch();
    pass(0.6_s);
    host().takeCalls();
    audio().takeSounds();
    // Only the first tap may count: a second splash or an exit would show that the buttons still
    // listen.
    for (const char* button : {"agree", "agree", "disagree"}) tap(button);
    pass(0.75_s);
    EXPECT_THAT(host().takeMethods(), AllOf(Contains("showSplash").Times(1), Not(Contains("onExit"))));
    EXPECT_THAT(audio().takeSounds(), Contains(EndsWith("tanjinkuang.mp3")).Times(1));
}

}  // namespace
