/*
 * Puts the game's requests to the desktop host and checks the answers, the files written and the
 * programs started. The pretend user supplies the environment variables and the programs, and
 * gives back each started command with every word in brackets. That shows where one argument ends
 * and the next begins. Each test works in its own folder.
 */
#include "host/desktop/desktop_host.h"

#include "engine/engine_fixture.h"
#include "engine/files/whole_file.h"
#include "host/desktop/places.h"
#include "host/desktop/pretend_user.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

class Desktop : public EngineFixture {
protected:
    // Writes the picture where the host says it belongs, as must happen before it can be saved or
    // mailed.
    std::string takeSnapshot(const std::string& bytes) {
        const std::string path = host_.ask("getSDPictures").value();
        std::ofstream(path) << bytes;
        return path;
    }

    // Declared before the host, so that the pretend surroundings are there first and go last.
    PretendUser user_{folder()};
    DesktopHost host_{"https://example.org/store"};
};

TEST_F(Desktop, TheLanguageFollowsTheLocale) {
    // LC_ALL goes before LC_MESSAGES, and that before LANG: de_DE gives 9 with fr_FR in the
    // second, and 11 with ja_JP in the first. Unknown languages get 2, and so does kok_IN, which
    // must not pass for ko. From the wishes ca:es:en the first known one, es, gives 5, but the C
    // locale ignores the wishes.
    const struct {
        const char *lang, *answer, *messages = "", *all = "", *wishes = "";
    } cases[] = {
        {"zh_TW.UTF-8", "1"},
        {"en_GB", "2"},
        {"ar_EG.UTF-8", "3"},
        {"pt_BR", "4"},
        {"es", "5"},
        {"vi_VN", "6"},
        {"id_ID", "7"},
        {"ru_RU.KOI8-R", "8"},
        {"fr_FR@euro", "9"},
        {"ko_KR", "10"},
        {"ja_JP", "11"},
        {"th_TH", "12"},
        {"de_AT", "13"},
        {"it_IT", "2"},
        {"kok_IN", "2"},
        {"", "2"},
        {.lang = "de_DE", .answer = "9", .messages = "fr_FR"},
        {.lang = "de_DE", .answer = "11", .messages = "fr_FR", .all = "ja_JP"},
        {.lang = "ca_ES", .answer = "5", .wishes = "ca:es:en"},
        {.lang = "C.UTF-8", .answer = "2", .wishes = "de"},
    };
    // All four variables are set each time, so nothing is left from the case before or from the
    // machine's own locale.
    for (const auto& [lang, answer, messages, all, wishes] : cases) {
        user_.setVariable("LANG", lang);
        user_.setVariable("LC_MESSAGES", messages);
        user_.setVariable("LC_ALL", all);
        user_.setVariable("LANGUAGE", wishes);
        EXPECT_EQ(host_.ask("getLanguage"), answer) << lang;
    }
}

TEST_F(Desktop, OnlyWebLinksAreOpenedAndNoShellSeesThem) {
    // Each refusal must leave exactly one warning. The web links in the list fail for a missing
    // host, a space or a line break.
    for (const char* link :
         {"file:///etc/passwd", "/etc/passwd", "--help", "javascript:alert(1)", "market://a", "", "http://",
          "https://example.org/a b", "https://example.org/\n"}) {
        host_.call("onApp", link);
        EXPECT_THAT(takeWarnings(), testing::SizeIs(1)) << link;
    }

    // A shell would expand or split this text. It must arrive unchanged as a single word, and a
    // scheme in capitals is accepted.
    const std::string tricky = "HTTPS://example.org/?a=$(exit)&b=`exit`;'\"*";
    for (const char* method : {"onApp", "onDownApp"}) {
        host_.call(method, tricky);
        EXPECT_EQ(user_.takeStarted(), "[xdg-open][" + tricky + "]");
        pass(2_s);
    }
}

TEST_F(Desktop, TheRatingButtonsOpenTheStorePageIfThereIsOne) {
    // The two hosts differ only in the store address. Without one the request gives no answer at
    // all, and with one an empty answer.
    DesktopHost without("");
    EXPECT_EQ(without.ask("hasRatingPage"), "0");
    EXPECT_EQ(host_.ask("hasRatingPage"), "1");
    for (const char* method : {"onCommon", "showCommon"}) {
        EXPECT_EQ(without.invoke(method, Host::kPlain, {}), std::nullopt) << method;
        EXPECT_EQ(host_.invoke(method, Host::kPlain, {}), "") << method;
        EXPECT_EQ(user_.takeStarted(), "[xdg-open][https://example.org/store]");
        pass(2_s);
    }

    // Now the page is known but the program to open it is gone, which has to give no answer and a
    // warning that names the program.
    fs::remove(folder() / "bin/xdg-open");
    EXPECT_EQ(host_.invoke("onCommon", Host::kPlain, {}), std::nullopt);
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("xdg-open")));
}

TEST_F(Desktop, ItHasNoAdsAndQuitsWhenAsked) {
    EXPECT_EQ(host_.ask("getBannerHeight"), std::nullopt);
    EXPECT_EQ(host_.invoke("showBanner", Host::kPlain, {}), std::nullopt);
    host_.call("onExit");
    EXPECT_TRUE(director().isQuitting());
}

TEST_F(Desktop, PhotosOfTheSameSecondNeverOverwriteEachOther) {
    // Sets one second for all three photos, so the time alone cannot tell their names apart.
    director().setCalendar(1'000'000'000);
    for (const char* bytes : {"first", "second", "third"}) {
        takeSnapshot(bytes);
        host_.call("savePrintScreen");
    }

    std::vector<std::string> saved;
    for (const fs::path& file : fs::directory_iterator(folder() / "Pictures")) {
        EXPECT_EQ(file.extension(), ".png");
        saved.push_back(readWholeFile(file).value());
    }
    // A folder is listed in no fixed order, so only the contents are compared.
    EXPECT_THAT(saved, testing::UnorderedElementsAre("first", "second", "third"));
}

TEST_F(Desktop, APhotoIsMailedAsAnAttachment) {
    // Set before the snapshot, whose path depends on it. The space, the semicolon and the brackets
    // show that the path is passed on as one word.
    user_.setVariable("XDG_CACHE_HOME", folder() / "my cache; $(exit)");
    const std::string path = takeSnapshot("picture");
    host_.call("sendEmailPrintScreen");
    EXPECT_EQ(user_.takeStarted(), "[xdg-email][--attach][" + path + "]");
}

TEST_F(Desktop, APhotoWithoutAPlaceIsReported) {
    takeSnapshot("picture");
    // A plain file of that name keeps the folder from being made.
    writeAsset("Pictures", "a file in the folder's place");
    host_.call("savePrintScreen");
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("Pictures")));

    // The same file now stands where the cache folder should be, so there is no path to give and
    // the answer is empty.
    user_.setVariable("XDG_CACHE_HOME", folder() / "Pictures");
    EXPECT_EQ(host_.ask("getSDPictures"), "");
    EXPECT_THAT(takeWarnings(), testing::SizeIs(1));
}

TEST_F(Desktop, FoldersFollowTheXdgConventions) {
    // The XDG rules allow absolute paths only, so a relative one is ignored and .config in the
    // home folder is used.
    user_.setVariable("XDG_CONFIG_HOME", "relative");
    EXPECT_EQ(settingsFile(), folder() / ".config/lunas-workshop/settings.xml");

    user_.setVariable("XDG_CONFIG_HOME", folder() / "own");
    // The line that is commented out must be skipped, $HOME filled in and the space in the name
    // kept.
    writeAsset("own/user-dirs.dirs",
               "# XDG_PICTURES_DIR=\"/old\"\nXDG_PICTURES_DIR=\"$HOME/Meine Bilder\"\n");
    EXPECT_EQ(settingsFile(), folder() / "own/lunas-workshop/settings.xml");
    EXPECT_EQ(picturesFolder(), folder() / "Meine Bilder");
}

}  // namespace
}  // namespace host
