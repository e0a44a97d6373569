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
    EXPECT_THAT(say("events"), HasSubstr(R"("sounds":["sound/bg.mp3"])"));
    for (const char* line : {"step 0.5", "down 3 976 630", "move 3 978 632.5", "up 3 978 632.5"}) {
        EXPECT_EQ(say(line), R"({"ok":true})");
    }
    EXPECT_EQ(say("events"), R"({"scene":3,"sounds":["click_btn.mp3"],"host":["hideBanner"],"warnings":[]})");
    EXPECT_EQ(say("events"), R"({"scene":3,"sounds":[],"host":[],"warnings":[]})");
    EXPECT_THAT(say("tree"),
                AllOf(HasSubstr(R"("class":"LoadingView")"), HasSubstr(R"("picture":"loader/loading.png")")));
}

TEST_F(Script, RefusesBadLines) {
    for (const char* line :
         {"", "jump", "step", "step -1", "step 1e99", "step 1 2", "down 0 1", "up a 1 2", "shot", "tree x"}) {
        EXPECT_THAT(say(line), StartsWith(R"({"error":)")) << line;
    }
}

TEST_F(Script, AMissingSoundIsAWarning) {
    audio().playEffect("nowhere.mp3", false);
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("nowhere.mp3")));
}

}  // namespace
