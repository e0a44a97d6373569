/*
 * Adds pop-ups that keep the banner away and tracks which of them are still on the layer.
 */
#include "frame/ui_layer.h"

#include <algorithm>

#include "frame/bridge/sdk_manager.h"

namespace frame {

void UiLayer::addHideBannerUI(engine::Node* view) {
    addChild(view);
    bannerHiders_.emplace_back(view);
    SDKManager::getInstance()->hideBanner();
}

void UiLayer::removeHideBannerUI(engine::Node* view) {
    std::erase_if(bannerHiders_, [view](const engine::Weak<engine::Node>& hider) { return hider == view; });
    // By now the view is off the list, so `hidesBanner` no longer counts it when the banner is
    // asked for.
    view->removeFromParent();
    SDKManager::getInstance()->showBanner();
}

bool UiLayer::hidesBanner() {
    std::erase_if(bannerHiders_, [this](const engine::Weak<engine::Node>& hider) {
        return !hider || hider->parent() != this;
    });
    return !bannerHiders_.empty();
}

}  // namespace frame
