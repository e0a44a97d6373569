/*
 * Shows that the game, launched with its default options, fills its views and plays through its
 * levels without opening an internet socket. A replacement for socket() counts such sockets for
 * the whole program, and the tests compare the count before and after a run. The tour also checks
 * each view for readable text and finished loading, and is repeated for every language. One start
 * with a server shows that the counter does react.
 */
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>

#include "engine/net/url.h"
#include "promo/promo_fixture.h"
#include "screens/rating/rating_prompt.h"
#include "support/player/level_fixture.h"
#include "support/readable.h"

using namespace engine;
using namespace testing;
using promo::AppList;

namespace {
// Atomic because any thread of the program may open a socket. It is never reset, so a test has to
// compare it with a value taken at its own start.
std::atomic<int> networkSockets = 0;
}

// Stands in for the C library's function, for every library in this program.
extern "C" int socket(int domain, int type, int protocol) noexcept {
    // Only IPv4 and IPv6 count; local sockets, for example, pass through unnoticed.
    if (domain == AF_INET || domain == AF_INET6) ++networkSockets;
    // Goes straight to the kernel, since calling socket() here would call this function again.
    return static_cast<int>(syscall(SYS_socket, domain, type, protocol));
}

namespace {

class BundledSite : public support::PromoFixture {
protected:
    /// From the consent through every view that shows something of the site.
    void tour(puppet::Options options, const std::string& suffix) {
        launch(options);
        pass(1_s);
        // The policy has to be opened from the consent dialog before "agree" is tapped, as that
        // moves the game on.
        tap("yinsi_lianjie");
        look("policy" + suffix);
        EXPECT_THAT(dynamic_cast<Label&>(*shown("info")).text(), HasSubstr("settings.xml"));
        tap("close");
        tap("agree");
        pass(10_s);
        look("teaser" + suffix);
        game().back();
        look("exit" + suffix);
        choose("tuichu_view", "more_apps");
        look("wall" + suffix);
        drag({500, 100}, {500, 600});
        look("wall_end" + suffix);
        closeWall();
        choose("tuichu_view", "close");
        tap("kaishi");
        pass(5_s);
        look("bar" + suffix);
        openSuggestions();
        look("suggestions" + suffix);
        choose("cai_view", "bg/btn_close");
        EXPECT_FALSE(shown("cai_view"));
    }

private:
    void look(const std::string& what) {
        SCOPED_TRACE(what);
        // Gives the views time to slide in and fill before they are captured and examined.
        pass(1.5_s);
        screenshot(what);
        EXPECT_FALSE(shown("app_loading") || shown("video_loading"));
        for (Node* node : nodesWhere([](Node& each) { return each.isShown(); })) {
            if (const auto* label = dynamic_cast<Label*>(node)) support::expectReadable(*label);
        }
    }
};

TEST_F(BundledSite, FillsEveryViewWithoutOpeningASocket) {
    const int before = networkSockets;
    tour({}, "");
    for (const AppList list : {AppList::New, AppList::Hot, AppList::Exit}) {
        // Six is a minimum, so the bundled lists may grow without touching this test.
        EXPECT_THAT(manager().apps(list), SizeIs(Ge(6)));
        for (const promo::APP_TYPE& each : manager().apps(list)) {
            EXPECT_TRUE(each.icon && isWebAddress(each.appLink)) << each.appName;
        }
    }
    EXPECT_EQ(networkSockets, before);

    // With a server the count does move.
    start();
    awaitAnswers();
    EXPECT_GT(networkSockets, before);
}

using DefaultSettings = support::LevelFixture;

TEST_F(DefaultSettings, AWholeRunThroughAllLevelsOpensNoSocket) {
    const int before = networkSockets;
    launch();
    pass(1_s);
    tap("agree");
    pass(10_s);
    tap("kaishi");
    for (int level = 1; level <= 6; ++level) {
        pass(5_s);
        // The rating prompt does not have to appear at every level, but where it does it would
        // take the tap on the next step.
        if (const auto* prompt = view<screens::PingFenView>()) tap(prompt->ui("bg/close"));
        pass(1_s);
        tap("step", level);
        pass(5_s);
        ASSERT_EQ(sceneId(), frame::levelScene(level));
        ASSERT_TRUE(playToCelebration());
        tap("mainbtn_next");
    }
    pass(5_s);
    game().back();
    // Two idle minutes leave time for delayed or repeated requests to show up in the count.
    pass(120_s);
    ASSERT_TRUE(shown("tuichu_view"));
    EXPECT_EQ(networkSockets, before);
}

class BundledSiteWindows : public BundledSite, public WithParamInterface<int> {};

TEST_P(BundledSiteWindows, CanBeReadInEveryLanguageAndShape) {
    // The parameter runs from 1 to 13, as the end of the range is excluded. It picks the language
    // directly and the window by its remainder: 1 gives 1024 by 768, and 3 gives 1024 by 680.
    const Size shapes[] = {{1024, 680}, {1024, 768}, {1920, 864}};
    tour({.size = shapes[GetParam() % 3], .language = static_cast<frame::LANGUAGE_TYPE>(GetParam())},
         "_" + std::to_string(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Languages, BundledSiteWindows, Range(1, 14));

}  // namespace
