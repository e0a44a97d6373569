#include <fstream>
#include <set>

#include "engine/files/asset_paths.h"
#include "engine/layout/layouts.h"
#include "engine/text/label.h"
#include "frame/language_manager.h"
#include "support/game_fixture.h"

using namespace engine;
using namespace frame;
using namespace testing;

namespace {

class Language : public support::GameFixture {
protected:
    static LanguageManager& manager() { return *LanguageManager::getInstance(); }
};

TEST_F(Language, TheHostIsAskedOnlyUntilALanguageIsStored) {
    launch({.language = LANGUAGE_TYPE::French});
    const std::string french = manager().getInfo("0_1");
    EXPECT_THAT(french, Not(IsEmpty()));
    step();

    launch({.language = LANGUAGE_TYPE::Thai});
    EXPECT_EQ(manager().getInfo("0_1"), french);
    EXPECT_THAT(host().takeMethods(), Not(Contains("getLanguage")));

    manager().setCurrentLanguage(LANGUAGE_TYPE::Device);
    EXPECT_EQ(manager().getCurrentLanguage(), LANGUAGE_TYPE::Thai);
}

TEST_F(Language, AnAnswerThatIsNoNumberChangesNothing) {
    launch({.language = LANGUAGE_TYPE::German});
    for (const std::optional<std::string>& answer : {std::optional<std::string>(), {"0"}, {""}, {"de"}}) {
        host().setAnswer("getLanguage", answer);
        manager().setCurrentLanguage(LANGUAGE_TYPE::Device);
        EXPECT_EQ(manager().getCurrentLanguage(), LANGUAGE_TYPE::German);
    }
}

TEST_F(Language, EachOfTheThirteenReachesLayoutsWithItsOwnWords) {
    launch();
    std::set<std::string> texts;
    for (int number = 1; number <= 13; ++number) {
        manager().setCurrentLanguage(LANGUAGE_TYPE{number});
        texts.insert(loadLayoutFromText("layout a.csb\n  text tip key=0_1\n")->child<Label>("tip")->text());
    }
    EXPECT_THAT(texts, AllOf(SizeIs(13), Not(Contains(""))));
}

TEST_F(Language, TheFirstCompleteEntryOfAKeyCounts) {
    launch();
    // A number that is no language has no table in the game, which leaves that name to this test.
    std::filesystem::create_directory(game().home() / "language");
    std::ofstream(game().home() / "language/language_.xml") << R"(<plist><array>
        <dict><key>info</key><string>no key</string></dict>
        <dict><key>id</key><string>5</string></dict>
        <dict><key>id</key><integer>5</integer><key>info</key><string>first</string></dict>
        <dict><key>id</key><string>5</string><key>info</key><string>second</string></dict>
        </array></plist>)";
    AssetPaths& assets = director().assets();
    assets.addSearchPath(std::filesystem::relative(game().home(), assets.folder()));

    manager().setCurrentLanguage(LANGUAGE_TYPE{99});
    EXPECT_EQ(manager().getInfo("5"), "first");
    EXPECT_EQ(manager().getInfo(""), "");
    EXPECT_EQ(manager().getInfo("0_1"), "");
}

}  // namespace
