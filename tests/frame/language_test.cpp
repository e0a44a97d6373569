/*
 * Checks how the language of a run is found, stored and turned into words. A stored number from 1
 * to 13 wins; otherwise the host is asked through getLanguage, and without a usable answer the
 * game plays in English. Launching again reads what the last run stored, so the order of launches
 * within a test matters, and cases that must not influence each other get their own
 * TemporaryFolder. The last test needs no game and reads a small table written by hand.
 */
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>

#include "engine/engine_fixture.h"
#include "engine/files/settings.h"
#include "engine/files/whole_file.h"
#include "engine/layout/layouts.h"
#include "engine/text/label.h"
#include "frame/language_manager.h"
#include "frame/sound_manager.h"
#include "screens/consent/consent_view.h"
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
    // Lets a frame go by before the next launch, which is to find French in the settings.
    step();

    launch({.language = LANGUAGE_TYPE::Thai});
    EXPECT_EQ(manager().getInfo("0_1"), french);
    // Must come before the call below, because choosing Device asks the host again and would put
    // getLanguage on the record.
    EXPECT_THAT(host().takeMethods(), Not(Contains("getLanguage")));

    // Device is a request and not a language: the host's answer, Thai, takes its place and
    // overrides the stored French.
    manager().setCurrentLanguage(LANGUAGE_TYPE::Device);
    EXPECT_EQ(manager().getCurrentLanguage(), LANGUAGE_TYPE::Thai);
}

TEST_F(Language, AnAnswerThatNamesNoLanguageChangesNothing) {
    launch({.language = LANGUAGE_TYPE::German});
    // No method at all, numbers outside 1 to 13, text that is no number, and a number too large
    // for a 32-bit int. None may disturb the German that is already set, in memory or in the
    // settings, where it is 13.
    for (const std::optional<std::string>& answer :
         {std::optional<std::string>(), {"0"}, {""}, {"de"}, {"14"}, {"-1"}, {"99999999999"}}) {
        host().setAnswer("getLanguage", answer);
        manager().setCurrentLanguage(LANGUAGE_TYPE::Device);
        EXPECT_EQ(manager().getCurrentLanguage(), LANGUAGE_TYPE::German);
        EXPECT_EQ(director().settings().getInt("language"), 13);
    }
    // The same range holds for a direct call: 14 is ignored and not stored.
    manager().setCurrentLanguage(LANGUAGE_TYPE{14});
    EXPECT_EQ(manager().getCurrentLanguage(), LANGUAGE_TYPE::German);
}

TEST_F(Language, WithoutAUsableAnswerAFirstRunPlaysInEnglishAndTheNextAsksAgain) {
    for (const std::optional<std::string>& answer :
         {std::optional<std::string>(), {"0"}, {""}, {"de"}, {"14"}, {"-2"}, {"99"}}) {
        SCOPED_TRACE(answer.value_or("no method"));
        // A fresh folder for each answer, since the French stored at the end of one round would
        // keep the next from asking the host.
        const puppet::TemporaryFolder home;
        launch({.scene = CURRENTSCENE::Home, .home = home.path(), .answers = {{"getLanguage", answer}}});
        EXPECT_EQ(manager().getCurrentLanguage(), LANGUAGE_TYPE::English);
        EXPECT_THAT(manager().getInfo("0_1"), Not(IsEmpty()));
        EXPECT_TRUE(shown("paopao/face", 2) && shown("yinsizhengce/face", 2));
        step();
        // English is only played, not stored. The setting still reads 0, which names no language,
        // and so the next launch asks the host again.
        EXPECT_EQ(director().settings().getInt("language"), 0);

        launch({.language = LANGUAGE_TYPE::French, .home = home.path()});
        EXPECT_EQ(manager().getCurrentLanguage(), LANGUAGE_TYPE::French);
    }
}

TEST_F(Language, AStoredNumberThatNamesNoLanguageIsReplacedByTheHostsAnswer) {
    for (const int stored : {14, -1, 99, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(stored);
        const puppet::TemporaryFolder home;
        launch({.home = home.path()});
        // Written straight into the settings, because setCurrentLanguage() would refuse such a
        // number.
        director().settings().setInt("language", stored);
        step();

        launch({.scene = CURRENTSCENE::Home, .language = LANGUAGE_TYPE::French, .home = home.path()});
        EXPECT_EQ(manager().getCurrentLanguage(), LANGUAGE_TYPE::French);
        // 9 is also the number under which French is stored: the pictures follow the language as
        // the words do.
        EXPECT_TRUE(shown("paopao/face", 9) && shown("yinsizhengce/face", 9));
        step();

        // Shows that the bad number was overwritten and not just passed over: French is found in
        // the settings, so the host, now set to Thai, is not asked.
        launch({.language = LANGUAGE_TYPE::Thai, .home = home.path()});
        EXPECT_EQ(manager().getCurrentLanguage(), LANGUAGE_TYPE::French);
        EXPECT_THAT(host().takeMethods(), Not(Contains("getLanguage")));

        // Nor is it used when the host has no answer either.
        director().settings().setInt("language", stored);
        step();
        launch({.home = home.path(), .answers = {{"getLanguage", std::nullopt}}});
        EXPECT_EQ(manager().getCurrentLanguage(), LANGUAGE_TYPE::English);
    }
}

// A stored language that is not a number costs only the language; bytes that are not settings at all are set
// aside whole.
TEST_F(Language, AStoredLanguageThatIsNotANumberAsksTheHostAndKeepsTheOtherSettings) {
    // The other two entries differ from what a fresh run has, sound on and consent still to be
    // given, so it shows whether they survived.
    const auto withLanguage = [](const std::string& value) {
        return R"(<settings><entry key="language" value=")" + value +
               R"("/><entry key="sound_flag" value="0"/><entry key="yinsi_agree" value="1"/></settings>)";
    };
    // The first three are well-formed settings whose language is no plain int: one too large, one
    // with a leading space, one with a fraction. A lenient parser would take 2 from the last two.
    // The fourth cannot be read as settings at all.
    const std::pair<std::string, bool> files[] = {{withLanguage("99999999999"), true},
                                                  {withLanguage(" 2"), true},
                                                  {withLanguage("2.5"), true},
                                                  {"\x01\xff not XML", false}};
    for (const auto& [bytes, isSettings] : files) {
        SCOPED_TRACE(bytes);
        const puppet::TemporaryFolder home;
        const std::filesystem::path file = home.path() / ".config/lunas-workshop/settings.xml";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << bytes;

        launch({.language = LANGUAGE_TYPE::French, .home = home.path()});
        // Exactly one warning is expected, and it tells which of the two ways was taken: the
        // single entry or the whole file.
        EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr(isSettings ? "\"language\"" : "setting it aside")));
        EXPECT_THAT(host().takeMethods(), Contains("getLanguage"));
        EXPECT_EQ(manager().getCurrentLanguage(), LANGUAGE_TYPE::French);
        EXPECT_EQ(screen<screens::YinSiView>() == nullptr, isSettings) << "the consent is kept";
        EXPECT_EQ(sounds().getSoundFlag(), !isSettings) << "the sound switch is kept";
        step();

        // A set sorts the names, so they can be compared in order although a directory is listed
        // in no fixed order.
        std::set<std::string> onDisk;
        for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
            onDisk.insert(entry.path().filename());
        }
        if (isSettings) {
            EXPECT_THAT(onDisk, ElementsAre("settings.xml"));
        } else {
            EXPECT_THAT(onDisk, ElementsAre("settings.xml", "settings.xml.unreadable"));
            EXPECT_EQ(readWholeFile(file.string() + ".unreadable"), bytes);
        }
        // Reads the file anew instead of asking the running game, which proves that the values
        // have reached the disk.
        const Settings stored(file);
        EXPECT_EQ(stored.getInt("language"), 9);
        // With the default true, an entry that is absent reads as sound on. That is the case after
        // the file was set aside; the kept entry reads false.
        EXPECT_EQ(stored.getBool("sound_flag", true), !isSettings);
    }
}

TEST_F(Language, EachOfTheThirteenReachesLayoutsWithItsOwnWords) {
    launch();
    std::set<std::string> texts;
    for (int number = 1; number <= 13; ++number) {
        manager().setCurrentLanguage(LANGUAGE_TYPE{number});
        // Goes through a layout with a text key, so it covers the way from table to label. Equal
        // texts fall together in the set, so 13 entries mean that no two languages share their
        // words.
        texts.insert(loadLayoutFromText("layout a.csb\n  text tip key=0_1\n")->child<Label>("tip")->text());
    }
    EXPECT_THAT(texts, AllOf(SizeIs(13), Not(Contains(""))));
}

using LanguageTable = EngineFixture;

// The entry without an id and the one without an info are passed over, an id may be an integer as
// well as a string, and of the two complete entries for 5 the earlier one wins.
TEST_F(LanguageTable, TheFirstCompleteEntryOfAKeyCounts) {
    writeAsset("language/language_yingyu.xml", R"(<plist><array>
        <dict><key>info</key><string>no key</string></dict>
        <dict><key>id</key><string>5</string></dict>
        <dict><key>id</key><integer>5</integer><key>info</key><string>first</string></dict>
        <dict><key>id</key><string>5</string><key>info</key><string>second</string></dict>
        </array></plist>)");
    LanguageManager& manager = *LanguageManager::getInstance();
    // No language has been set yet, so there is no table to look in and the answer is empty, just
    // as for a key that the table lacks.
    EXPECT_EQ(manager.getInfo("5"), "");

    manager.setCurrentLanguage(LANGUAGE_TYPE::English);
    EXPECT_EQ(manager.getInfo("5"), "first");
    EXPECT_EQ(manager.getInfo(""), "");
    EXPECT_EQ(manager.getInfo("0_1"), "");
}

}  // namespace
