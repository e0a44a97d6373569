/*
 * Plays the game through lines of text given to puppet::obey() and checks the JSON it answers. An
 * action answers ok, a bad line an error, while "events" and "tree" report on the game. "events"
 * empties its record as it answers, so each call covers only the time since the last one.
 */
#include <rapidjson/document.h>

#include "engine/text/label.h"
#include "puppet/script.h"
#include "support/game_fixture.h"

using namespace engine;
using namespace frame;
using namespace testing;

namespace {

class Script : public support::GameFixture {
protected:
    Script() { launch({.scene = CURRENTSCENE::AdsOnly}); }
    std::string say(const std::string& line) { return puppet::obey(game(), line); }
};

TEST_F(Script, PlaysLinesAndReportsEachEventOnce) {
    // Also clears what the launch left behind, so the exact comparison below sees only the tap.
    EXPECT_THAT(say("events"), HasSubstr(R"("sounds":["sound/bg.mp3"])"));
    for (const char* line : {"step 0.5", "down 3 976 630", "move 3 978 632.5", "up 3 978 632.5"}) {
        EXPECT_EQ(say(line), R"({"ok":true})");
    }
    // The touch shifts by 2 and 2.5 between down and up, and the click still sounds.
    EXPECT_EQ(say("events"), R"({"scene":3,"sounds":["click_btn.mp3"],"host":["hideBanner"],"warnings":[]})");
    EXPECT_EQ(say("events"), R"({"scene":3,"sounds":[],"host":[],"warnings":[]})");
    EXPECT_THAT(say("tree"),
                AllOf(HasSubstr(R"("class":"LoadingView")"), HasSubstr(R"("picture":"loader/loading.png")")));
}

TEST_F(Script, RefusesBadLines) {
    // Nothing at all, an unknown word, too few or too many arguments, a negative or huge time, and
    // a letter in place of a number.
    for (const char* line :
         {"", "jump", "step", "step -1", "step 1e99", "step 1 2", "down 0 1", "up a 1 2", "shot", "tree x"}) {
        EXPECT_THAT(say(line), StartsWith(R"({"error":)")) << line;
    }
}

TEST_F(Script, AMissingSoundIsAWarning) {
    audio().playEffect("nowhere.mp3", false);
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("nowhere.mp3")));
}

/// The answer, which must be valid UTF-8 JSON.
rapidjson::Document parsed(const std::string& answer) {
    rapidjson::Document json;
    // RapidJSON checks the encoding only when given this flag; without it, broken UTF-8 would pass
    // unnoticed.
    json.Parse<rapidjson::kParseValidateEncodingFlag>(answer.data(), answer.size());
    EXPECT_FALSE(json.HasParseError()) << answer;
    return json;
}

std::string textOf(const rapidjson::Value& value) {
    // The length is passed along because the text may hold a zero byte, where a plain C string
    // would end.
    return value.IsString() ? std::string(value.GetString(), value.GetStringLength()) : "(not a string)";
}

TEST_F(Script, AnswersInValidUtf8WhateverTheGameHolds) {
    // As an app's name from a server may come: cut short, overlong, a surrogate, a byte that is never UTF-8.
    Node* app = create<Label>("Lu\xC3(na \xF0\x9F\x8C\x99 \xED\xA0\x80\xFF");
    // 9 bytes: four letters, two of a character cut short, the zero and two of an overlong form.
    // The length keeps the zero from ending the name.
    app->setName(std::string("icon\xE2\x82\0\xC0\xAF", 9));
    root().addChild(app);
    audio().playEffect("\x80.mp3", false);

    const rapidjson::Document tree = parsed(say("tree"));
    const rapidjson::Document events = parsed(say("events"));
    const rapidjson::Document refusal = parsed(say("jump \xFE"));
    ASSERT_TRUE(tree.IsObject() && events.IsObject() && refusal.IsObject());
    // The label was added last, so it is the root's last child.
    const rapidjson::Value& shown = tree["children"][tree["children"].Size() - 1];
    // Each bad byte becomes one U+FFFD of three bytes, and the zero is kept: 4 + 3 + 3 + 1 + 3 + 3
    // = 17.
    EXPECT_EQ(textOf(shown["name"]), std::string("icon\uFFFD\uFFFD\0\uFFFD\uFFFD", 17));
    EXPECT_EQ(textOf(shown["text"]), "Lu\uFFFD(na \U0001F319 \uFFFD\uFFFD\uFFFD\uFFFD");
    EXPECT_THAT(textOf(events["warnings"][0]), HasSubstr("\uFFFD.mp3"));
    EXPECT_THAT(textOf(refusal["error"]), EndsWith("jump \uFFFD"));
}

}  // namespace
