/*
 * Feeds the game broken, huge, missing or misleading answers and checks that it stays playable.
 * expectPlayable() is the common path: it opens the views one after another, draws each of them,
 * closes them and goes on to the map. The tests differ in what the server sends and in what they
 * check afterwards, such as the length of a list, the icons that were accepted or the links that
 * were opened. The unusable icons get a longer test, which also watches that requests for them
 * stop.
 */
#include "promo/promo_fixture.h"
#include "screens/policy/policy_dialog.h"

using namespace engine;
using namespace testing;

namespace {

// Counts its own parameter down, so zero or a negative number gives an empty string.
std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (; times > 0; --times) text += piece;
    return text;
}

class HostileServer : public support::PromoFixture {
protected:
    void answerEverything(const std::string& body) {
        // The policy and the three lists get the same body, so each reader also meets data that
        // was meant for the other.
        for (const char* target : {kNewList, kHotList, kExitList, kPolicy}) server.answer(target, body);
    }

    /// Opens every view, draws it and closes it again, and then starts the game.
    void expectPlayable(const std::function<void(Seconds)>& linger) {
        start(Scene::Home);
        const auto look = [&] {
            linger(1.6_s);
            // Drawing a frame makes the text and pictures built from the answers go through the
            // renderer as well.
            game().picture();
        };
        look();
        game().back();
        look();
        choose("tuichu_view", "more_apps");
        look();
        drag({500, 100}, {500, 500});
        closeWall();
        choose("tuichu_view", "close");
        openSuggestions();
        look();
        choose("cai_view", "bg/btn_close");
        tap("yinsizhengce/face");
        look();
        tap(view<screens::YinSiZhengCeKuangView>()->children()[1]->child("close"));

        pass(3_s);
        tap("kaishi");
        pass(2_s);
        // Reaching the map proves that nothing opened on the way still blocks the game.
        EXPECT_EQ(sceneId(), Scene::Map);
    }

    void expectPlayable() {
        expectPlayable([this](Seconds time) { passOnline(time); });
    }

    std::string appWith(const std::string& name, const std::string& link, const std::string& image) {
        // The parts are inserted without escaping. A raw backslash sequence therefore reaches the
        // game as a JSON escape, and a quote in a name would end the string early.
        return R"({"app_name":")" + name + R"(","app_link":")" + link + R"(","app_image":")" + image + "\"}";
    }

    std::string goodIcon() {
        server.answer("/good", png(4, 4));
        return server.address() + "/good";
    }
};

TEST_F(HostileServer, CannotStopTheGameWithAnyAnswer) {
    const std::string icon = goodIcon();
    // The "garbage" entry states its length of 9, because the zero byte inside it would otherwise
    // end the string after one byte. The nested entries are deep enough to exhaust the stack of a
    // reader that recurses without a limit, one with matching brackets and one that never closes.
    const std::pair<const char*, std::string> answers[] = {
        {"nothing", ""},
        {"garbage", std::string("\xff\0<html>\x80", 9)},
        {"no object", "[1]"},
        {"data of another type", R"({"data":"apps"})"},
        {"members of other types", R"({"data":{"apps":{"a":1},"p_content":[]}})"},
        {"empty", R"({"data":{"apps":[],"p_content":""}})"},
        {"empty apps", listOf({"{}", "null", R"({"app_id":1e99,"app_name":[],"app_link":2})"})},
        {"absurd numbers", listOf({"0.00000000000000000001e-2147483639", "1e2147483647"})},
        {"deep nesting", listOf({std::string(500'000, '[') + std::string(500'000, ']')})},
        {"nesting without end", std::string(1'000'000, '[')},
        {"broken names", listOf({appWith("\xff\xc3", "a", icon), appWith(R"(\u0000\n\n%s)", "b", icon),
                                 appWith(std::string(40, '\x80'), "c", icon)})},
        {"an endless name", listOf({appWith(std::string(1'000'000, 'W'), "a", icon)})},
        {"a broken policy", policyOf("\xff\xfe<<&&\\u0000%n")},
        {"a policy without a break", policyOf(std::string(4'000'000, 'W'))},
        {"a policy of breaks", policyOf(repeated("a<br/>", 600'000))},
        {"a policy of Korean words", policyOf(repeated("가나 ", 500'000))}};
    for (const auto& [what, body] : answers) {
        SCOPED_TRACE(what);
        answerEverything(body);
        expectPlayable();
    }
}

TEST_F(HostileServer, CannotStopTheGameByHanging) {
    // The requests are accepted but get no answer, so the views have to open and close while every
    // list is still pending.
    for (const char* target : {kNewList, kHotList, kExitList, kPolicy}) server.hang(target);
    expectPlayable([this](Seconds time) { pass(time); });
}

TEST_F(HostileServer, CannotFillTheMemoryWithTenThousandApps) {
    const std::string icon = goodIcon();
    std::vector<std::string> apps;
    // All entries have different names and links but share one icon address, so it is the length
    // of the list that is tested.
    for (const std::string& name : numbered("app", 10'000)) apps.push_back(appWith(name, name, icon));
    answerEverything(listOf(apps));
    expectPlayable();
    EXPECT_THAT(manager().huoBaoList(), SizeIs(promo::AppManager::kLongestList));
}

TEST_F(HostileServer, CannotPointAnIconAtALocalFile) {
    const puppet::TemporaryFolder folder;
    // A valid picture that would load if it were read, so a missing icon below cannot be blamed on
    // a bad file. The list names it once as a file URL and once as a plain path, and the third app
    // points into the bundled assets.
    const std::string file = folder.path() / "secret.png";
    ASSERT_TRUE(Image(4, 4, kWhite).savePng(file));
    answerEverything(listOf({appWith("a", "file:///etc/passwd", "file://" + file), appWith("b", "b", file),
                             appWith("c", "c", "asset://site/icons/train.png")}));
    expectPlayable();
    // Asks for each icon again by hand, so that direct calls are covered as well as the automatic
    // fetching.
    for (int index = 0; index < 3; ++index) manager().addPngHttp(index);
    awaitAnswers();
    EXPECT_THAT(manager().xinList(), AllOf(SizeIs(3), Each(Field(&promo::APP_TYPE::icon, IsNull()))));
}

TEST_F(HostileServer, CannotHoldUpTheViewsWithIconsThatCanNeverBeShown) {
    std::string damaged = png(8, 8);
    // An exclusive or with a value other than zero always changes the byte, so the picture is
    // certain to differ from the valid one.
    damaged[damaged.size() / 2] ^= 0x55;
    const std::string unusable[] = {
        "<html><body>Moved</body></html>",
        R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="9"/></svg>)", damaged, "", png(2049, 16),
        // Whole, every checksum right, but the pixels cannot be decoded: a stream that zlib cannot read, two
        // rows (a filter byte and four of each pixel) of the eight that are due, and a scan with a stray
        // frame in it.
        support::pngWithPixelData(8, 8, "no compressed stream"),
        support::pngWithPixelData(8, 8, support::compressed(std::string(2 * (1 + 8 * 4), '\0'))),
        support::jpegWithScan(8, 8, "\x5a\xa5\xff\xc0\x5a\xa5")};
    Names bad;
    for (const std::string& body : unusable) {
        // The number is the entry's own position: eight bodies take 0 to 7 and the two redirects 8
        // and 9.
        bad.push_back("/bad?" + std::to_string(bad.size()));
        server.answer(bad.back(), body);
    }
    // Here the address in the list is an ordinary one, and only the redirect leads to another
    // scheme.
    for (const char* target : {"file:///etc/hostname", "ftp://127.0.0.1/icon.png"}) {
        bad.push_back("/bad?" + std::to_string(bad.size()));
        server.redirect(bad.back(), target);
    }
    // Each list opens with them.
    const auto listWith = [&](const std::string& prefix, int goodApps) {
        std::vector<std::string> apps;
        // The ten unusable apps come before the good ones, so a view that waited for its first
        // icons would never get past them.
        for (std::size_t i = 0; i < bad.size(); ++i)
            apps.push_back(appWith("unusable" + std::to_string(i), prefix + std::to_string(i),
                                   server.address() + bad[i]));
        for (const std::string& name : numbered(prefix, goodApps)) apps.push_back(app(name));
        return listOf(apps);
    };
    server.answer(kNewList, listWith("new", 6));
    server.answer(kHotList, listWith("hot", 13));
    server.answer(kExitList, listWith("exit", 6));
    const auto shownBad = [&] {
        return nodesWhere([](Node& node) { return node.name().starts_with("unusable") && node.isVisible(); });
    };

    start(Scene::Home);
    passOnline(6_s);
    // The start screen takes one new app and two hot ones, all from behind the unusable entries.
    EXPECT_THAT(shownSlots("root"), ElementsAre(StartsWith("new"), StartsWith("hot"), StartsWith("hot")));
    tap("moregames");
    passOnline(3_s);
    EXPECT_EQ(shownSlots("xin"), numbered("new", 6));
    // All six new and thirteen hot apps are there, 19 icons in all, with no gaps for those left
    // out.
    EXPECT_THAT(allShown("kuang/icon"), SizeIs(6 + 13));
    EXPECT_THAT(shownBad(), IsEmpty());
    // Without the layer that they would have filled.
    for (int swipe = 0; swipe < 3; ++swipe) drag({500, 50}, {500, 600});
    pass(2_s);
    EXPECT_THAT(shown("hot12/name")->boxInWindow().bottom(), AllOf(Gt(20), Lt(100)));
    closeWall();

    game().back();
    passOnline(1_s);
    EXPECT_THAT(shownSlots("gengduo"), AllOf(SizeIs(3), Each(StartsWith("exit"))));
    choose("tuichu_view", "close");
    openSuggestions();
    passOnline(2_s);
    // The check for emptiness is needed because Each() also accepts an empty list.
    EXPECT_THAT(shownSlots("kuang_root"), AllOf(Not(IsEmpty()), Each(StartsWith("hot"))));
    EXPECT_FALSE(shown("cai_view/app_loading"));
    EXPECT_THAT(shownBad(), IsEmpty());

    // Given up, they are asked for no more.
    const auto requestsForBad = [&] {
        long count = 0;
        for (const std::string& target : bad) count += requestsFor(target);
        return count;
    };
    const long asked = requestsForBad();
    // Longer than the longest pause of 60 seconds between retries, so an icon that was merely
    // postponed would be asked for again in this time.
    passOnline(70_s);
    EXPECT_EQ(requestsForBad(), asked);
}

TEST_F(HostileServer, CannotPassAnAppOffAsAButton) {
    // The names of real buttons in the dialogs. A lookup by name alone could confuse an app's slot
    // with a button.
    const Names names{"close", "tuichu", "btn_close"};
    answerEverything(listNamed(names));
    expectPlayable();

    startLoaded();
    const auto expectOnlyApps = [&](const char* holder, const char* view) {
        passOnline(2_s);
        // The slot is looked up inside its holder, so the tap goes to the app and not to the
        // button of the same name.
        for (const std::string& name : names) tap(shown(holder)->child(name));
        pass(1_s);
        // Each tap has to open its app's link, and the view must still be there, which it would
        // not be if the tap had closed it.
        EXPECT_THAT(takeOpenedLinks(), ElementsAre(linkOf(names[0]), linkOf(names[1]), linkOf(names[2])));
        EXPECT_TRUE(shown(view));
    };
    openSuggestions();
    expectOnlyApps("kuang_root", "cai_view");
    game().back();
    expectOnlyApps("gengduo", "tuichu_view");
    choose("tuichu_view", "more_apps");
    expectOnlyApps("xin", "app_view");
}

}  // namespace
