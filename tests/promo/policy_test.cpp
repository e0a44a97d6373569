/*
 * Checks the privacy policy from the server's answer to the pixels of the dialog. The manager
 * turns HTML into plain text and stores an answer one step after its callback; the dialog asks
 * again until it has a text, then shows it in a scrolling label. The first two tests call the
 * manager directly, the others go through taps and the local server. Rendered pictures are
 * searched for dark pixels where the label's own numbers cannot prove that text is visible.
 */
#include "engine/core/log.h"
#include "engine/text/label.h"
#include "promo/promo_fixture.h"
#include "screens/language/language_chooser.h"
#include "screens/policy/policy_dialog.h"
#include "screens/policy/policy_manager.h"

using namespace engine;
using namespace testing;
using screens::YinSiZhengCeKuangView;
using screens::YinSiZhengCeManager;

namespace {

using Policy = support::PromoFixture;

TEST(PolicyText, IsTheHtmlWithoutItsMarkup) {
    // A million openings that are never closed must come back unchanged, and without a search to
    // the end of the text for each one, which would take quadratic time.
    const std::string manyOpenings = std::string(500'000, '<') + std::string(500'000, '&');
    // Breaks and paragraph ends become newlines, and the result ends in a newline even for empty
    // input. An entity turns into one space, whichever it is, so "Fish &amp; chips" keeps its own
    // two spaces and gains a third. An ampersand stays when a space comes before the semicolon,
    // when nothing stands between the two, or when no semicolon follows.
    const std::pair<std::string, std::string> cases[] = {{"<p>Hello</p><p>World</p>", "Hello\nWorld\n"},
                                                         {"A<br/><br/>B", "A\n\nB\n"},
                                                         {"<b>Bold</b> text</p>", "Bold text\n"},
                                                         {"", "\n"},
                                                         {"Fish &amp; chips&#160;!", "Fish   chips !\n"},
                                                         {"a > b <i>c</i>", "a > b c\n"},
                                                         {"x;&y", "x;&y\n"},
                                                         {"Q & A; R&D&nbsp;&;", "Q & A; R&D &;\n"},
                                                         {"1 < 2", "1 < 2\n"},
                                                         {manyOpenings, manyOpenings + "\n"}};
    for (const auto& [html, text] : cases) {
        YinSiZhengCeManager policy;
        policy.decodeNeiRong(html);
        // Compared inside EXPECT_TRUE so that a failure prints 40 characters of input and not a
        // million.
        EXPECT_TRUE(policy.getYinSiNeiRong() == text) << html.substr(0, 40);
    }
}

// An answer is read off the main thread: its text is stored in the next step, and one without a policy
// changes nothing, as before.
TEST_F(Policy, StoresAnAnswersTextInALaterStep) {
    launch({.scene = Scene::Home});
    // The launch's own requests and background jobs finish first, so that they do not disturb the
    // cases.
    awaitAnswers();
    auto& policy = *YinSiZhengCeManager::getInstance();
    const std::string tag = "http_yinsizhengce";
    // An empty policy is still a policy and replaces the old text with a bare newline. Failures,
    // foreign tags and unusable JSON leave "Old" in place, and of these only the failure is
    // logged.
    const struct {
        const char* what;
        HttpResponse response;
        std::string text;
        std::vector<std::string> logged;
    } cases[] = {{"a policy",
                  {tag, true, policyOf("<p>New</p>"), ""},
                  "New\n",
                  {"http yinsizhengce neirong:<p>New</p>"}},
                 {"an empty one", {tag, true, policyOf(""), ""}, "\n", {"http yinsizhengce neirong:"}},
                 {"a failure", {tag, false, "", "refused"}, "Old\n", {"http fail: refused"}},
                 {"another request's", {"http_xin_app", true, policyOf("<p>New</p>"), ""}, "Old\n", {}},
                 {"no JSON", {tag, true, "<p>New</p>", ""}, "Old\n", {}},
                 {"no object data", {tag, true, R"({"data":["<p>New</p>"]})", ""}, "Old\n", {}},
                 {"no string", {tag, true, R"({"data":{"p_content":7}})", ""}, "Old\n", {}}};
    for (const auto& [what, response, text, logged] : cases) {
        SCOPED_TRACE(what);
        policy.setYinSiNeiRong("Old\n");
        std::vector<std::string> lines;
        {
            // Icons may arrive meanwhile, and say so.
            const LogCapture capture([&](LogKind kind, const std::string& line) {
                // Icon messages are dropped, but a warning is kept even if it begins like one.
                if (kind == LogKind::Warning || !line.starts_with("http png")) lines.push_back(line);
            });
            policy.onResponseCallback(response);
            EXPECT_EQ(policy.getYinSiNeiRong(), "Old\n");
            // The stored text changes in this step and not in the callback. The capture spans
            // both, so a line logged in either is caught.
            step();
        }
        EXPECT_EQ(policy.getYinSiNeiRong(), text);
        EXPECT_EQ(lines, logged);
    }
}

TEST_F(Policy, OpensFromTheConsentAndAsksUntilItHasAText) {
    // Valid JSON whose content is a number: the request succeeds, yet there is no text to show.
    server.answer(kPolicy, R"({"data":{"p_content":7}})");
    launch({.server = server.address()});
    pass(1_s);
    tap("yinsi_lianjie");
    passOnline(1.2_s);
    EXPECT_EQ(requestsFor(kPolicy), 3);
    EXPECT_TRUE(shown("video_loading"));
    // The consent lies behind the dialog. The scene is still None at the end, so this tap must not
    // start the game.
    tap("agree");

    server.answer(kPolicy, policyOf("<p>Hello</p>"));
    passOnline(3_s);
    // One more request brought the text; the count then stays at four although three seconds pass,
    // so the asking has stopped.
    EXPECT_EQ(requestsFor(kPolicy), 4);
    EXPECT_FALSE(shown("video_loading"));
    EXPECT_EQ(dynamic_cast<Label&>(*shown("info")).text(), "Hello\n");

    // Where the finger goes down decides: ending on the close button does nothing, while starting
    // there closes the dialog even if the finger is lifted elsewhere.
    drag({500, 300}, centerOf(shown("close")));
    ASSERT_TRUE(view<YinSiZhengCeKuangView>());
    drag(centerOf(shown("close")), {500, 300});
    EXPECT_FALSE(view<YinSiZhengCeKuangView>());
    EXPECT_EQ(sceneId(), Scene::None);
}

TEST_F(Policy, KeepsItsTouchesWhenAnotherFingerOpensAPopUpBehindIt) {
    launch({.scene = Scene::Home});
    pass(1_s);
    // Both buttons are held before either is lifted. Lifting the first finger opens the policy,
    // lifting the second opens the language chooser behind it.
    press(centerOf(shown("yinsizhengce/face")));
    press(centerOf(shown("paopao/face")), 1);
    lift();
    // Read now, because the chooser brings a close button of its own and the name would then be
    // ambiguous.
    const Vec2 close = centerOf(shown("close"));
    lift(1);
    pass(1_s);
    ASSERT_TRUE(view<screens::LanguageView>());

    tap(close);
    EXPECT_FALSE(view<YinSiZhengCeKuangView>());
}

TEST_F(Policy, ALongOneScrollsToItsEnd) {
    std::string html;
    while (html.size() < 15'000)
        html += "<p>Words that go on &amp; on, as legal texts do, line after line.</p>";
    server.answer(kPolicy, policyOf(html + "<p>The end.</p>"));
    start(Scene::Home);
    awaitAnswers();
    tap("yinsizhengce/face");
    const Node* text = shown("info");
    ASSERT_TRUE(text);
    // Window heights count upwards, so a top above 540 but under the bar's lower edge means the
    // text starts right below the bar.
    EXPECT_THAT(text->boxInWindow().top(), AllOf(Gt(540), Lt(shown("tiao")->boxInWindow().bottom())));

    // Flings until the text's lower edge has come into the window; the limit of 100 keeps a text
    // that does not move from hanging the test.
    for (int fling = 0; fling < 100 && text->boxInWindow().bottom() < 0; ++fling) {
        dragAlong({{500, 20}, {500, 580}}, 140);
        pass(1_s);
    }
    // Pulls once more past the end, then gives the text time to settle.
    drag({500, 20}, {500, 580});
    pass(2_s);
    EXPECT_THAT(text->boxInWindow().bottom(), AllOf(Gt(100), Lt(300)));
    screenshot("policy_end");

    const Image picture = game().picture();
    // Picture rows count downwards and window heights upwards. With a picture 640 high and the
    // text's bottom at 200, this is row 640 - 200 - 42 = 398, a little above the text's lower
    // edge.
    const int lastLine = picture.height() - static_cast<int>(text->boxInWindow().bottom()) - 42;
    int ink = 0;
    for (int column = 100; column < 900; ++column) ink += picture.at(column, lastLine).red < 128;
    // Some dark pixels prove the last line is drawn; fewer than 80 across 800 columns fit a line
    // as short as "The end."
    EXPECT_THAT(ink, AllOf(Gt(5), Lt(80)));
}

// Whatever a server sends within the size of an answer, the dialog opens at once on lines of text.
TEST_F(Policy, AsLargeAsAServerMaySendShowsItsBeginningOnLines) {
    // Adds whole pieces only, so a multi-byte letter is never split. The 64 bytes left below 4 MiB
    // hold the JSON that policyOf wraps around the text, 25 bytes, and the "ends" of one case.
    const auto filled = [](const std::string& piece) {
        std::string html;
        while (html.size() + piece.size() < (4 << 20) - 64) html += piece;
        return html;
    };
    const std::pair<const char*, std::string> cases[] = {
        {"one word", filled("w")},
        {"Thai without a space", filled("กิ่งไม้")},
        {"line breaks, then a word", filled("<br/>") + "ends"},
        {"words", filled("<p>Words that go on &amp; on, as legal texts do, line after line.</p>")}};
    for (const auto& [what, html] : cases) {
        SCOPED_TRACE(what);
        server.answer(kPolicy, policyOf(html));
        launch({.scene = Scene::Home, .server = server.address()});
        awaitAnswers();
        pass(1_s);
        tap("yinsizhengce/face");
        pass(0.5_s);
        const auto* text = dynamic_cast<Label*>(shown("info"));
        ASSERT_TRUE(text);
        // Of some four million bytes the label keeps a small beginning, marked as cut by the
        // ellipsis.
        EXPECT_LT(text->text().size(), 100'000u);
        EXPECT_THAT(text->text(), EndsWith("[…]"));
        EXPECT_LE(text->textSize().width, text->area().width);
        screenshot(std::string("policy_") + what);

        // Ink on most rows below the bar: the page is neither blank nor one line cut off at its edge.
        const Image picture = game().picture();
        const Rect page = text->boxInWindow();
        const int top = picture.height() - static_cast<int>(shown("tiao")->boxInWindow().bottom());
        int rowsWithInk = 0, rows = 0;
        for (int row = top + 20; row < picture.height() - 20; ++row, ++rows) {
            int ink = 0;
            for (int column = static_cast<int>(page.left()); column < static_cast<int>(page.right());
                 ++column)
                ink += picture.at(column, row).red < 128;
            // Up to three dark pixels are not counted as text.
            rowsWithInk += ink > 3;
        }
        // The beginning of this case is nothing but line breaks, so its page is rightly blank.
        if (!std::string_view(what).starts_with("line breaks")) {
            // Of 400 rows, at least 134 must carry ink; the gaps between lines account for the
            // rest.
            EXPECT_GT(rowsWithInk, rows / 3);
        }
    }
}

}  // namespace
