#include "frame/ui_layer.h"

#include "frame/bridge/sdk_manager.h"

namespace frame {

void UiLayer::addHideBannerUI(engine::Node* view) {
    addChild(view);
    SDKManager::getInstance()->hideBanner();
}

void UiLayer::removeHideBannerUI(engine::Node* view) {
    view->removeFromParent();
    SDKManager::getInstance()->showBanner();
}

}  // namespace frame
