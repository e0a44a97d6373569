// What Java may call: the native methods of the package lunasworkshop.platform. All of them belong on the one
// thread that runs the game.

#include <jni.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "frame/bridge/host_callbacks.h"
#include "frame/game_app.h"
#include "host/game_window.h"
#include "host/java/java_host.h"
#include "host/java/java_text.h"

namespace {

// This and `javaHost` are set in `JNI_OnLoad`, which Java runs as it loads the library, so
// `openWindow` can use both without a check.
engine::Application* application = nullptr;
std::optional<host::JavaHost> javaHost;
/// Only `close` destroys it: Java may end the process from any thread, in the middle of a frame.
host::GameWindow* window = nullptr;
// Holds calls in the order of their arrival, which is also the order in which `openWindow` makes
// them.
std::vector<std::function<void()>> earlyNews;

/// News that comes before the window is open is kept until then.
void tellGame(std::function<void()> news) {
    if (window) {
        news();
    } else {
        earlyNews.push_back(std::move(news));
    }
}

void openWindow(const host::GameSetup& setup) {
    if (window) throw std::runtime_error("the window is open already");
    window = new host::GameWindow(*application, *javaHost, setup);
    // The window is set by now, so news that comes in during the loop goes straight to the game
    // and is not added to the list. The exchange leaves the list empty, so a window opened later
    // does not hear the same news again. All of this comes before the launch, so the game starts
    // with the news already told.
    for (const auto& news : std::exchange(earlyNews, {})) news();
    if (!window->loop().launch()) throw std::runtime_error("the game did not start");
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    javaHost.emplace(*machine);
    application = &frame::applicationInit();
    // The same version that `JavaHost` asks for when it gets its environment.
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_lunasworkshop_platform_GameWindow_open(JNIEnv* java, jclass, jstring assetFolder,
                                                                   jstring settingsFile) {
    try {
        openWindow({host::fromJava(*java, assetFolder), host::fromJava(*java, settingsFile)});
    } catch (const std::runtime_error& error) {
        // A C++ exception must not travel through Java's frames, so it is turned into a Java one,
        // which is raised when this function returns.
        java->ThrowNew(java->FindClass("java/lang/IllegalStateException"), error.what());
    }
}

JNIEXPORT jboolean JNICALL Java_lunasworkshop_platform_GameWindow_runFrame(JNIEnv*, jclass) {
    // The result tells Java whether to go on: false without a window, and also once the director
    // is quitting.
    if (!window) return false;
    window->loop().runFrame();
    return !engine::director().isQuitting();
}

JNIEXPORT void JNICALL Java_lunasworkshop_platform_GameWindow_close(JNIEnv*, jclass) {
    // The pointer is null before the destructor starts, so a second close deletes null, which does
    // nothing. News that comes after this is kept for the next window.
    delete std::exchange(window, nullptr);
}

JNIEXPORT void JNICALL Java_lunasworkshop_platform_ADBannerManager_onBannerSuccess(JNIEnv*, jclass) {
    tellGame(frame::onBannerSuccess);
}

JNIEXPORT void JNICALL Java_lunasworkshop_platform_ADBannerManager_onBannerClose(JNIEnv*, jclass) {
    tellGame(frame::onBannerClose);
}

JNIEXPORT void JNICALL Java_lunasworkshop_platform_ADInterstialManager_onInterstitialSuccess(JNIEnv*,
                                                                                             jclass) {
    tellGame(frame::onInterstitialSuccess);
}

JNIEXPORT void JNICALL Java_lunasworkshop_platform_ADInterstialManager_onInterstitialCloseComplete(JNIEnv*,
                                                                                                   jclass) {
    tellGame(frame::onInterstitialCloseComplete);
}

JNIEXPORT void JNICALL Java_lunasworkshop_platform_APPListManager_setAppList(JNIEnv* java, jclass,
                                                                             jstring list) {
    // The text is taken out of Java at once: `list` is a local reference that ends with this call,
    // while the news may have to wait for the window.
    tellGame([text = host::fromJava(*java, list)] { frame::setAppList(text); });
}

}  // extern "C"
