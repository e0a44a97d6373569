/*
 * Passes the game's requests to the host by name and keeps the banner and the screen in step. The
 * banner needs two things that come in either order: a screen that wants it and a host that has
 * loaded it; showBanner() and onBannerSuccess() each record one and make room once the other
 * holds. Hiding forgets the wish only, while closing forgets both and blocks showBanner() through
 * DataManager.
 */
#include "frame/bridge/sdk_manager.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/platform/host.h"
#include "frame/data_manager.h"
#include "frame/language_manager.h"
#include "frame/main_layer.h"
#include "frame/screen_manager.h"
#include "frame/ui_layer.h"
#include "promo/app_manager.h"
#include "screens/policy/policy_dialog.h"

using namespace engine;

namespace frame {
namespace {

constexpr int kBannerGap = 15;
constexpr Seconds kBannerCloseTime = 60_s;

Host& host() {
    return director().host();
}

/// The number that the host's answer starts with, kept within an int; 0 without one.
int askNumber(std::string_view method) {
    using Limits = std::numeric_limits<int>;
    // Reads the leading digits only, so "50px" gives 50 and an empty answer gives 0.
    const long long number = std::strtoll(host().ask(method).value_or("").c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(number, Limits::min(), Limits::max()));
}

void showBannerSprites(bool visible) {
    Node* scene = director().runningScene();
    if (!scene) return;
    for (const char* name : {SDKManager::kBannerBackdropName, SDKManager::kBannerPlaceholderName}) {
        if (Node* sprite = scene->child(name)) sprite->setVisible(visible);
    }
}

void takeBannerRoomBack() {
    showBannerSprites(false);
    MainLayer::getInstance()->setY(0);
}

}  // namespace

void SDKManager::showBanner() {
    // Compares by order in the enum, so a screen listed up to Map gets no banner.
    if (ScreenManager::getInstance()->type() <= CURRENTSCENE::Map) return;
    if (DataManager::getInstance()->getBannerClose()) return;
    if (UiLayer::getInstance()->hidesBanner()) return;
    if (bannerSuccess_) changeBanner();
    bannerVisible_ = true;
    host().call("showBanner");
}

void SDKManager::hideBanner() {
    takeBannerRoomBack();
    bannerVisible_ = false;
    host().call("hideBanner");
}

void SDKManager::changeBanner() {
    showBannerSprites(true);
    MainLayer::getInstance()->setY(static_cast<float>(getBannerHeight()));
}

int SDKManager::getBannerHeight() {
    // Capped before the gap is added, so the sum cannot overflow: 50 gives 65, and no answer gives
    // 15.
    return std::min(askNumber("getBannerHeight"), std::numeric_limits<int>::max() - kBannerGap) + kBannerGap;
}

void SDKManager::onBannerSuccess() {
    if (bannerSuccess_) return;
    bannerSuccess_ = true;
    if (bannerVisible_) changeBanner();
}

void SDKManager::onBannerClose() {
    takeBannerRoomBack();
    bannerVisible_ = false;
    bannerSuccess_ = false;
    DataManager::getInstance()->setBannerClose(true);
    DataManager::getInstance()->setBannerCloseTime(false);
    if (Node* scene = director().runningScene()) {
        // The timer is an action on the running scene, so without a scene none starts.
        scene->run(after(kBannerCloseTime, [] { DataManager::getInstance()->setBannerCloseTime(true); }));
    }
}

void SDKManager::showInterstial() {
    // Cleared before the request, so that a success reported during the call is kept.
    DataManager::getInstance()->setInterstitialSuccess(false);
    logDebug("kestrel_test_showInterstitial");
    host().call("showInterstitial");
}

void SDKManager::showSplash() {
    host().call("showSplash");
}

void SDKManager::showCommon() {
    host().call("showCommon");
}

void SDKManager::onCommon() {
    host().call("onCommon");
}

void SDKManager::onCommon(Host::Outcome opened) {
    host().callAndTell("onCommon", std::move(opened));
}

bool SDKManager::hasRatingPage() {
    // A host that cannot tell, as one from before the question, is taken to have one.
    const std::optional<std::string> answer = host().ask("hasRatingPage");
    // An answer of 0, or one without a number, means no page.
    return !answer || std::strtol(answer->c_str(), nullptr, 10) != 0;
}

void SDKManager::onMore() {
    host().call("onMore");
}

void SDKManager::onExit() {
    host().call("onExit");
}

void SDKManager::onAllInit() {
    host().call("onAllInit");
}

void SDKManager::getLanguage() {
    // A number that stands for no language leaves the current one as it is.
    if (const auto language = languageNumbered(askNumber("getLanguage")))
        LanguageManager::getInstance()->setCurrentLanguage(*language);
}

void SDKManager::onApp(const std::string& link, bool isRecommend) {
    const bool selfRecommend = promo::AppManager::getInstance()->selfRecommend();
    logDebug("kestrel_test_download type = %d, self_type = %d", isRecommend, selfRecommend);
    // Downloading takes both flags; otherwise the link goes to onApp.
    host().call(isRecommend && selfRecommend ? "onDownApp" : "onApp", link);
}

void SDKManager::onYinSiZhengCe() {
    // A scene must be running, since the dialog is added to it.
    director().runningScene()->addChild(create<screens::YinSiZhengCeKuangView>());
}

}  // namespace frame
