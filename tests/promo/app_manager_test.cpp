/*
 * Runs the game against a test server and checks how the three app lists are fetched, filtered,
 * retried and given their icons. The tests set the server's answers, start the game, let game time
 * pass and then read the outcome from the manager, the views or the server's record of requests.
 * Retries fall due by game time, so the number of seconds passed decides which requests a test can
 * see. The tests of the answer reader and the icon reader need no running game and call them
 * directly.
 */
#include <algorithm>

#include "frame/bridge/host_callbacks.h"
#include "frame/bridge/sdk_manager.h"
#include "frame/data_manager.h"
#include "promo/app_answers.h"
#include "promo/promo_fixture.h"

using namespace engine;
using namespace testing;
using promo::AppList;

namespace {

class AppLists : public support::PromoFixture {
protected:
    /// The whole seconds of game time at which the target is asked for.
    std::vector<int> requestTimes(const std::string& target, int seconds) {
        std::vector<int> times;
        // Half a second of offset puts every reading in the middle of a second, so a request due
        // on a whole second is not counted on the wrong side of it.
        passOnline(0.5_s);
        for (int second = 0; second <= seconds; ++second) {
            // Keeps the earlier entries and stamps only the new requests with the current second.
            // Three requests before the first reading give 0, 0, 0, and one more seen at the
            // fourth reading appends a 3.
            times.resize(static_cast<std::size_t>(requestsFor(target)), second);
            passOnline(1_s);
        }
        return times;
    }
};

TEST_F(AppLists, AreCompleteWithTheLastAnswerInAnyOrder) {
    // The loop ends when the permutation wraps round to ascending order, so it covers all six
    // orders only if this first one is ascending.
    std::vector<std::string> order{kExitList, kNewList, kHotList};
    do {
        for (const std::string& list : order) server.answer(list, "", 503);
        start();
        for (const std::string& list : order) {
            EXPECT_FALSE(frame::DataManager::getInstance()->getISAPPQUEST());
            EXPECT_THAT(allNamed("http_request_node"), IsEmpty());
            server.answer(list, listNamed({"one"}));
            // The pause between retries grows to at most 60 seconds, so 61 are enough for the list
            // just made available to be asked for again.
            passOnline(61_s);
        }
        EXPECT_TRUE(frame::DataManager::getInstance()->getISAPPQUEST());
        EXPECT_THAT(allNamed("http_request_node"), SizeIs(1));
    } while (std::ranges::next_permutation(order).found);
}

TEST_F(AppLists, LeaveOutInstalledAndRepeatedApps) {
    // Only "a" and "b" may remain: "mine" and the entry with the link "bare" count as installed,
    // and the second "a" is a repeat.
    server.answer(kNewList, listOf({app("a"), app("mine"), app("b"), app("a"), R"({"app_link":"bare"})"}));
    server.answer(kExitList, listNamed({"mine"}));
    server.answer(kHotList, listOf({}));
    start();
    frame::setAppList("mine,bare");
    manager().addXinAppHttp();
    passOnline(5_s);

    EXPECT_THAT(namesIn(AppList::New), ElementsAre("a", "b"));
    // A list whose apps are all filtered out still counts as present, while one that arrived
    // empty, like the hot list, does not.
    EXPECT_TRUE(manager().isTuiChu());
    EXPECT_THAT(manager().tuiChuList(), IsEmpty());
    EXPECT_FALSE(manager().isHuoBao());
    // One request for each list, although addXinAppHttp() was also called by hand after the start.
    EXPECT_THAT(server.requests(), UnorderedElementsAre(kNewList, kHotList, kExitList));

    // A second answer for a list that has already been filled must not add to it or replace it.
    manager().onResponseCallback({"http_xin_app", true, listNamed({"late"}), ""});
    EXPECT_THAT(manager().xinList(), SizeIs(2));
}

TEST_F(AppLists, DownloadARecommendedAppOnlyWhileTheGameIsRecommendedToo) {
    // The app shown is passed as recommended both times. Only the flag on the list entry that
    // links to this game changes, and it alone decides which host method is called.
    for (const auto& [flag, method] : {std::pair("1", "onDownApp"), std::pair("0", "onApp")}) {
        server.answer(kNewList, listOf({R"({"app_link":"x?id=lunasworkshop","is_recommend":)" +
                                        std::string(flag) + "}"}));
        start();
        frame::setAppList("lunasworkshop");
        awaitAnswers();
        frame::SDKManager::getInstance()->onApp("link", true);
        EXPECT_EQ(host().takeMethods().back(), method);
    }
}

// No installed list is set here, so the game has to recognise its own entry by the link and drop
// it from all three lists, and from the wall and exit dialog built on them.
TEST_F(AppLists, LeaveOutThisGameWhenNoHostListsItAsInstalled) {
    const std::string self = R"({"app_name":"Luna","app_link":"https://store.test/app?id=lunasworkshop",)"
                             R"("is_recommend":0})";
    for (const char* list : {kNewList, kHotList, kExitList})
        server.answer(list, listOf({self, app("other")}));
    start(Scene::Home);
    passOnline(2_s);
    for (const AppList list : {AppList::New, AppList::Hot, AppList::Exit}) {
        EXPECT_THAT(namesIn(list), ElementsAre("other"));
    }
    EXPECT_FALSE(manager().selfRecommend());

    tap("moregames");
    passOnline(2_s);
    EXPECT_THAT(shownSlots("xin"), ElementsAre("other"));
    closeWall();
    game().back();
    passOnline(1_s);
    EXPECT_THAT(shownSlots("gengduo"), ElementsAre("other"));
}

// Four elements that are no objects vanish without a trace. A member of the wrong type reads as
// its empty value: the id "7" becomes 0 and a recommend flag of true becomes false, while the
// number -2 counts as true. The second image comes before the first in the field order.
TEST(AppAnswers, SkipWhatIsNoObjectAndReadOtherTypesAsMissing) {
    const auto apps = promo::readApps(R"({"data":{"apps":[1, null, "x", [],
        {"app_id":"7", "app_name":7, "app_link":"l", "app_image":{}, "is_recommend":true},
        {"app_id":7, "app_name":"n", "ac_image1":"1", "ac_image2":"2", "is_recommend":-2}]}})");
    EXPECT_THAT(apps, ElementsAre(FieldsAre(0, "", "l", "", "", "", nullptr, false),
                                  FieldsAre(7, "n", "", "", "2", "1", nullptr, true)));
}

TEST(AppIcons, KeepASmallOneExactlyAndALargeOneShrunk) {
    Image small(3, 2);
    small.at(0, 0) = {1, 2, 3, 4};
    small.at(2, 1) = {200, 100, 50, 255};
    const auto kept = promo::AppIcon::read(small.toPng());
    ASSERT_TRUE(kept);
    const Image shown = kept->picture();
    EXPECT_EQ(shown.width(), 3);
    EXPECT_TRUE(std::ranges::equal(shown.pixels(), small.pixels()));

    // The longer side is brought down to 256 and the proportions stay, so 1024 by 512 becomes 256
    // by 128. The far corner is checked to show that the shrunk picture is filled to its edge.
    const auto shrunk = promo::AppIcon::read(Image(1024, 512, {10, 20, 30}).toPng());
    ASSERT_TRUE(shrunk);
    const Image smaller = shrunk->picture();
    EXPECT_EQ(smaller.width(), 256);
    EXPECT_EQ(smaller.height(), 128);
    EXPECT_EQ(smaller.at(255, 127), (Color{10, 20, 30}));

    EXPECT_FALSE(promo::AppIcon::read("no picture"));
    // One pixel over the limit: a width of 2048 is still accepted in the retry test below.
    EXPECT_FALSE(promo::AppIcon::read(Image(2049, 1).toPng()));
    EXPECT_FALSE(promo::AppIcon::read(support::pngWithPixelData(3, 2, "no compressed stream")));
    EXPECT_FALSE(promo::AppIcon::read(support::jpegWithScan(3, 2, "\xff\xc0")));
}

TEST_F(AppLists, AreAskedForAgainAfterPausesThatDoubleUpToAMinute) {
    start();
    // The pauses are 1, 2, 4, 8, 16 and 32 seconds and then 60 each time, where doubling would
    // have given 64.
    EXPECT_THAT(requestTimes(kHotList, 190), ElementsAre(0, 1, 3, 7, 15, 31, 63, 123, 183));
}

TEST_F(AppLists, KeepTheBadgesOfALongListApart) {
    serveLists(1, 15, 1);
    for (unsigned seed = 1; seed <= 10; ++seed) {
        launch({.seed = seed, .server = server.address()});
        awaitAnswers();
        const auto& badges = manager().hotBadge();
        // Badge positions ascend with at least one app between them: 3 and 5 would pass, 3 and 4
        // would not.
        for (std::size_t i = 1; i < badges.size(); ++i) EXPECT_GE(badges[i] - badges[i - 1], 2);
        EXPECT_LT(badges.back(), 15);
    }
}

TEST_F(AppLists, FetchTheirIconsOneByOneFromTheEndOfEachList) {
    serveLists(2, 2, 2);
    start();
    awaitAnswers();
    // Indexes just outside a list of two entries, and an icon that has already been fetched, must
    // cause no further request.
    for (const int noEntry : {-1, 2}) manager().addPngHttp3(noEntry);
    manager().addPngHttp2(1);
    passOnline(2_s);
    promo::addTongJi(42);
    awaitAnswers();

    const Names requests = server.requests();
    // The first three requests are those for the lists themselves, so the comparison starts after
    // them.
    EXPECT_THAT(Names(requests.begin() + 3, requests.end()),
                ElementsAre("/icon?exit1", "/icon?exit0", "/icon?new1", "/icon?new0", "/icon?hot1",
                            "/icon?hot0", "/port/api/appDown?app_id=42"));
}

TEST_F(AppLists, ShareAnIconBetweenNamesakesOfOneListOnly) {
    serveLists(1, 1, 1);
    server.answer(kNewList, listNamed({"twin"}));
    server.answer(kHotList, listOf({R"({"app_name":"twin","app_link":"another"})", app("twin")}));
    startLoaded();
    // One request for the new list and one for the hot list. The first hot "twin" names no image
    // of its own and takes the icon of its namesake.
    EXPECT_EQ(requestsFor("/icon?twin"), 2);
    EXPECT_EQ(manager().huoBaoList().at(0).icon, manager().huoBaoList().at(1).icon);
    EXPECT_NE(manager().huoBaoList().at(0).icon, manager().xinList().at(0).icon);
}

TEST_F(AppLists, GiveUpAnIconThatCanNeverBeShownAfterThreeTries) {
    const std::pair<std::string, int> answers[] = {{"no picture", 200}, {png(2049, 1), 200}, {"", 404}};
    for (const auto& [bytes, status] : answers) {
        // A name made of size and status, such as "bad10_200", gives each round its own address,
        // so the counts of earlier rounds do not mix in.
        const std::string name = "bad" + std::to_string(bytes.size()) + "_" + std::to_string(status);
        serveLists(1, 1, 1);
        server.answer(kExitList, listNamed({name}));
        server.answer("/icon?" + name, bytes, status);
        start();
        EXPECT_THAT(requestTimes("/icon?" + name, 10), ElementsAre(0, 0, 0)) << name;
        EXPECT_TRUE(manager().isIconLost(AppList::Exit, manager().tuiChuList()[0]));
        // The ticker goes on to the others.
        EXPECT_TRUE(manager().huoBaoList()[0].icon);
    }
}

TEST_F(AppLists, RetryAnIconThatFailedForAPassingCauseAtAPace) {
    serveLists(1, 1, 1);
    server.answer(kExitList, listNamed({"busy"}));
    server.answer("/icon?busy", "Later", 503);
    start();
    // The second try follows at once, and then the pauses double from one second. The next try is
    // due at about 15 seconds; the clock stands at 11.5 here, so the 6 seconds below reach it.
    EXPECT_THAT(requestTimes("/icon?busy", 10), ElementsAre(0, 0, 1, 3, 7));
    EXPECT_FALSE(manager().tuiChuList()[0].icon);
    EXPECT_FALSE(manager().isIconLost(AppList::Exit, manager().tuiChuList()[0]));

    server.answer("/icon?busy", png(2048, 20));
    passOnline(6_s);
    ASSERT_TRUE(manager().tuiChuList()[0].icon);
    const Image icon = manager().tuiChuList()[0].icon->picture();
    EXPECT_EQ(icon.width(), 256);
    EXPECT_EQ(icon.at(255, icon.height() - 1), (Color{90, 170, 230}));
}

}  // namespace
