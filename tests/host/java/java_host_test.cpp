// These tests start a real JVM, which loads the real library. They are linked against it too, and so can look
// at the game inside.

#include "host/java/java_host.h"

#include <gmock/gmock.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "frame/bridge/sdk_manager.h"
#include "frame/data_manager.h"
#include "frame/language_manager.h"
#include "frame/main_layer.h"
#include "frame/screen_manager.h"

// The JVM uses segmentation faults in its normal work, and never frees itself.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:detect_leaks=0";
}

namespace host {
namespace {

using namespace engine;
using namespace frame;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// Characters of one, two, three and four bytes in UTF-8, then a null with a letter behind it.
// JNI's modified UTF-8 spells both the null and the four-byte character differently, so a plain
// copy of the bytes would not survive. The s suffix keeps the string from ending at the null.
const std::string kSample = "aé月🌙\0z"s;

/// The JVM prints nothing here but what -Xcheck:jni has found.
jint JNICALL failOnMessage(std::FILE*, const char* format, std::va_list arguments) {
    char message[1000];
    // A long message is cut to 999 characters, but the result is the length of the whole, as a
    // caller of vfprintf expects.
    const int length = std::vsnprintf(message, sizeof message, format, arguments);
    ADD_FAILURE() << "The JVM says: " << message;
    return length;
}

/// A process can start only one.
JavaVM& machine() {
    static JavaVM* const started = [] {
        // The options only point into these strings, which must therefore live until
        // JNI_CreateJavaVM has returned.
        std::string words[] = {"-Xcheck:jni", "-XX:-UsePerfData", "-Djava.class.path=" LUNA_CLASS_PATH,
                               "-Djava.library.path=" LUNA_BUILD_FOLDER, "vfprintf"};
        std::vector<JavaVMOption> options;
        for (std::string& word : words) options.push_back({word.data(), nullptr});
        // The hook belongs to the option named vfprintf, so that word must stay last.
        options.back().extraInfo = reinterpret_cast<void*>(&failOnMessage);
        JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(),
                                 JNI_FALSE};
        JavaVM* created = nullptr;
        void* environment = nullptr;
        // JNI_FALSE in the arguments makes an unknown option an error here instead of being passed
        // over.
        if (JNI_CreateJavaVM(&created, &environment, &arguments) != JNI_OK) std::abort();
        return created;
    }();
    return *started;
}

class Java : public testing::Test {
protected:
    Java() {
        // Both drivers are chosen before the library loads, so that SDL needs neither a screen nor
        // a sound device.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        platform_.call("load");
    }
    // The body runs while capture_ still listens, so a warning given on closing fails the test
    // too. A test that expects a warning has to take it out of the list first.
    ~Java() override {
        platform_.call("close");
        EXPECT_THAT(warnings_, testing::IsEmpty());
    }

    void openGame() { platform_.call("open", LUNA_BUILD_FOLDER "/assets"); }

    static bool isExceptionPending() {
        void* environment = nullptr;
        machine().GetEnv(&environment, JNI_VERSION_1_8);
        return static_cast<JNIEnv*>(environment)->ExceptionCheck();
    }

    // The order of these members matters: the capture writes into the list and so must go before
    // it, and the host comes last so that its whole life is listened to.
    std::vector<std::string> warnings_;
    LogCapture capture_{[this](LogKind kind, const std::string& line) {
        if (kind == LogKind::Warning) warnings_.push_back(line);
    }};
    JavaHost platform_{machine()};
};

TEST_F(Java, AMissingOrThrowingMethodLeavesNoExceptionPending) {
    // A method that Java lacks, or has with another signature, counts as unsupported and is passed
    // over in silence; one that throws is worth a warning.
    EXPECT_EQ(platform_.invoke("showSplash", Host::kPlain, {}), std::nullopt);
    EXPECT_EQ(platform_.ask("showBanner"), std::nullopt) << "there, but with another signature";
    EXPECT_FALSE(isExceptionPending());
    EXPECT_TRUE(warnings_.empty());

    EXPECT_EQ(platform_.invoke("onMore", Host::kPlain, {}), std::nullopt);
    EXPECT_FALSE(isExceptionPending());
    // The exchange empties the list, or the destructor would fail on this expected warning.
    EXPECT_THAT(std::exchange(warnings_, {}), ElementsAre(HasSubstr("onMore")));

    EXPECT_EQ(platform_.ask("getSDPictures"), "") << "null";
}

TEST_F(Java, TextSurvivesBothWaysAndWhatIsMalformedIsReplaced) {
    platform_.call("onApp", kSample);
    EXPECT_EQ(platform_.ask("linkIsSample"), "true");

    // One mark replaces one malformed sequence, not one byte: the last case has nine bytes, namely
    // an overlong form, a surrogate and a value past U+10FFFF, and gives three marks.
    const std::pair<std::string, std::string> cases[] = {
        {kSample, kSample},
        {"", ""},
        {"\U0010FFFF\uFFFF\u07FF", "\U0010FFFF\uFFFF\u07FF"},
        {"\x80x\xff", "\uFFFDx\uFFFD"},
        {"\xe6\x9cx\xf0\x9f", "\uFFFDx\uFFFD"},
        {"\xc0\xaf\xed\xa0\x80\xf4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [sent, back] : cases) {
        platform_.call("onApp", sent);
        EXPECT_EQ(platform_.ask("link"), back);
    }
    // A Java string may hold half of a surrogate pair, which has no UTF-8 form.
    EXPECT_EQ(platform_.ask("loneSurrogates"), "\uFFFDa\uFFFD");
}

TEST_F(Java, TheGameRunsWithWhatItWasToldBeforeItOpened) {
    // Java sends the list while there is no game yet, so it has to be kept until the game opens.
    platform_.call("listApps");
    openGame();
    EXPECT_THAT(DataManager::getInstance()->getAppList(), ElementsAre("one", kSample));
    EXPECT_EQ(LanguageManager::getInstance()->getCurrentLanguage(), LANGUAGE_TYPE::Japanese);

    EXPECT_EQ(platform_.ask("runFrame"), "true");
    director().quit();
    EXPECT_EQ(platform_.ask("runFrame"), "false");
}

TEST_F(Java, TheCallbacksMoveTheBanner) {
    openGame();
    const Node* screen = MainLayer::getInstance();
    const Node* backdrop = director().runningScene()->child(SDKManager::kBannerBackdropName);
    // Drops what was recorded during opening, so that the next answer holds only the calls of the
    // scene change.
    platform_.ask("takeCalls");

    ScreenManager::getInstance()->changeScene(CURRENTSCENE::AdsOnly, false);
    EXPECT_EQ(platform_.ask("takeCalls"), "hideBanner showBanner");
    EXPECT_TRUE(DataManager::getInstance()->getInterstitialSuccess()) << "called back from inside the call";
    EXPECT_EQ(screen->y(), 0);
    platform_.call("closeInterstitial");

    platform_.call("loadBanner");
    EXPECT_EQ(screen->y(), 65);
    EXPECT_TRUE(backdrop->isVisible());

    platform_.call("closeBanner");
    EXPECT_EQ(screen->y(), 0);
    EXPECT_FALSE(backdrop->isVisible());
}

}  // namespace
}  // namespace host
