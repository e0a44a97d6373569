/*
 * Forwards what the host reports: banner events to SDKManager, interstitial success and the split
 * app list to DataManager, and the interstitial's close to the sounds, which play their background
 * again.
 */
#include "frame/bridge/host_callbacks.h"

#include "frame/bridge/sdk_manager.h"
#include "frame/data_manager.h"
#include "frame/sound_manager.h"

namespace frame {

void onBannerSuccess() {
    SDKManager::getInstance()->onBannerSuccess();
}

void onBannerClose() {
    SDKManager::getInstance()->onBannerClose();
}

void onInterstitialSuccess() {
    DataManager::getInstance()->setInterstitialSuccess(true);
}

void onInterstitialCloseComplete() {
    sounds().playBgSoundAD();
}

void setAppList(const std::string& list) {
    DataManager::getInstance()->setAppList(DataManager::getStringVector(list, ","));
}

}  // namespace frame
