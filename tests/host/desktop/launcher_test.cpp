// The game's links and rating buttons on the desktop's own host, which hands them to the browser's launcher.

#include <algorithm>

#include "engine/files/settings.h"
#include "frame/local_manager.h"
#include "host/desktop/desktop_host.h"
#include "host/desktop/pretend_user.h"
#include "promo/app_manager.h"
#include "screens/menu_fixture.h"
#include "screens/rating/rating_prompt.h"
#include "support/eventually.h"

namespace host {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kStorePage = "https://example.org/store";

/// A base of the fixture, so that it outlives the game.
struct Surroundings {
    puppet::TemporaryFolder userHome;
    PretendUser user{userHome.path()};
    DesktopHost desktop{kStorePage};
};

class Launcher : protected Surroundings, public support::MenuFixture {
protected:
    void start(Scene scene) { launch({.scene = scene, .host = &desktop}); }

    static bool hasRated() { return director().settings().getBool(frame::kRatedKey); }

    /// Visits the map until the prompt opens; 0 if it does not.
    int visitsUntilPrompt() {
        for (int visits = 1; visits <= 4; ++visits) {
            revisitMap();
            if (view<screens::PingFenView>()) return visits;
        }
        return 0;
    }

    /// Steps while the launcher, a process of its own, runs on.
    void stepUntil(const std::function<bool()>& done) {
        ASSERT_TRUE(support::eventually([&] {
            step();
            return done();
        }));
    }

    std::vector<std::string> stepUntilWarned() {
        std::vector<std::string> warnings;
        stepUntil([&] {
            warnings = takeWarnings();
            return !warnings.empty();
        });
        return warnings;
    }

    void tapTenTimes(const Node* button) {
        for (int taps = 0; taps < 10; ++taps) {
            tap(button);
            pass(0.05_s);
        }
    }
};

TEST_F(Launcher, ThePromptRemembersTheRatingOnlyOnceTheLauncherHasEndedWell) {
    start(Scene::Home);
    for (const int status : {3, 0}) {
        SCOPED_TRACE(status);
        user.holdBrowser();
        ASSERT_EQ(visitsUntilPrompt(), 3);
        tap("queren");
        EXPECT_EQ(user.takeStarted(), std::string("[xdg-open][") + kStorePage + "]");

        // The game goes on while the launcher waits, and has not yet heard how it ends.
        pass(1_s);
        EXPECT_FALSE(view<screens::PingFenView>());
        EXPECT_FALSE(hasRated());
        EXPECT_THAT(takeWarnings(), IsEmpty());
        EXPECT_FALSE(std::filesystem::exists(userHome.path() / "started")) << "the launcher gave up";

        user.letBrowserEnd(status);
        if (status != 0) {
            EXPECT_THAT(stepUntilWarned(), ElementsAre(HasSubstr("xdg-open " + std::string(kStorePage))));
            EXPECT_FALSE(hasRated());
        } else {
            stepUntil(hasRated);
            EXPECT_THAT(takeWarnings(), IsEmpty());
        }
    }
    EXPECT_EQ(visitsUntilPrompt(), 0);
}

// The desktop's own launcher, on a desktop that has no browser: it ends with status 3.
TEST_F(Launcher, TheRealLauncherWithoutABrowserLeavesThePromptToAskAgain) {
    const std::filesystem::path folders[] = {"/usr/bin", "/bin"};
    const auto isInstalled = [&](const char* program) {
        return std::ranges::any_of(
            folders, [&](const auto& folder) { return std::filesystem::exists(folder / program); });
    };
    if (!isInstalled("xdg-open")) GTEST_SKIP() << "no xdg-open";
    // The text browsers are what it tries without a display.
    for (const char* browser : {"www-browser", "links2", "elinks", "links", "lynx", "w3m"}) {
        if (isInstalled(browser)) GTEST_SKIP() << "a browser is installed: " << browser;
    }
    user.setVariable("PATH", "/usr/bin:/bin");
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "BROWSER", "XDG_CURRENT_DESKTOP",
                             "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"}) {
        user.setVariable(name, "");
    }

    start(Scene::Home);
    ASSERT_EQ(visitsUntilPrompt(), 3);
    tap("queren");
    EXPECT_THAT(stepUntilWarned(), ElementsAre(HasSubstr("failed with status 3")));
    EXPECT_FALSE(hasRated());
    EXPECT_EQ(visitsUntilPrompt(), 3);
}

TEST_F(Launcher, TheOtherRatingButtonsReportAFailingLauncherAndRememberNothing) {
    user.holdBrowser();
    user.letBrowserEnd(3);
    start(Scene::Home);
    tap("common");
    EXPECT_THAT(stepUntilWarned(), ElementsAre(HasSubstr("status 3")));

    pass(2_s);
    frame::ScreenManager::getInstance()->changeScene(Scene::AdsOnly, false);
    tap("mainbtn_set_on");
    pass(0.5_s);
    tap("mainbtn_common");
    EXPECT_THAT(stepUntilWarned(), ElementsAre(HasSubstr("status 3")));
    EXPECT_FALSE(hasRated());
}

TEST_F(Launcher, TenQuickTapsOnAnAppStartOneBrowserUntilTwoSecondsHavePassed) {
    start(Scene::AdsOnly);
    pass(1_s);
    game().back();
    pass(1.5_s);
    std::vector<const Node*> slots;
    for (const Node* slot : shown("gengduo")->children()) {
        if (slot->isVisible()) slots.push_back(slot);
    }
    ASSERT_GE(slots.size(), 2u);
    const auto linkOf = [](const Node* slot) {
        for (const promo::APP_TYPE& app : promo::AppManager::getInstance()->apps(promo::AppList::Exit)) {
            if (app.appName == slot->name()) return "[xdg-open][" + app.appLink + "]";
        }
        return std::string();
    };

    const long firstTap = game().stepCount();
    tapTenTimes(slots[0]);
    EXPECT_EQ(user.takeStarted(), linkOf(slots[0]));
    // Another app is another link.
    tap(slots[1]);
    EXPECT_EQ(user.takeStarted(), linkOf(slots[1]));

    pass(1.8_s - static_cast<Seconds>(game().stepCount() - firstTap) * kStep);
    tap(slots[0]);
    pass(0.3_s);
    tap(slots[0]);
    EXPECT_EQ(user.takeStarted(), linkOf(slots[0]));
}

// The home screen's button and the bar's heart open the same page.
TEST_F(Launcher, TheStorePageOpensOnceForManyTapsOnEitherButton) {
    start(Scene::Home);
    tapTenTimes(shown("common"));
    EXPECT_EQ(user.takeStarted(), std::string("[xdg-open][") + kStorePage + "]");
    frame::ScreenManager::getInstance()->changeScene(Scene::AdsOnly, false);
    tap("mainbtn_set_on");
    pass(0.5_s);
    tap("mainbtn_common");

    pass(1.5_s);
    tap("mainbtn_common");
    EXPECT_EQ(user.takeStarted(), std::string("[xdg-open][") + kStorePage + "]");
}

// Where the desktop has no launcher at all, the first tap says so, and no tap after it, on any button.
TEST_F(Launcher, WithoutALauncherOnlyTheFirstTapWarns) {
    std::filesystem::remove(userHome.path() / "bin/xdg-open");
    start(Scene::Home);
    tapTenTimes(shown("common"));
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("Cannot start xdg-open")));

    frame::ScreenManager::getInstance()->changeScene(Scene::AdsOnly, false);
    tap("mainbtn_set_on");
    pass(0.5_s);
    tapTenTimes(shown("mainbtn_common"));
    game().back();
    pass(1.5_s);
    int apps = 0;
    for (const Node* slot : shown("gengduo")->children()) {
        if (!slot->isVisible()) continue;
        tapTenTimes(slot);
        ++apps;
    }
    EXPECT_GE(apps, 2);
    pass(1_s);
    EXPECT_THAT(takeWarnings(), IsEmpty());
    EXPECT_FALSE(hasRated());
}

}  // namespace
}  // namespace host
