/*
 * Moves overlay views in and out sideways, and brings the banner back once no other named overlay
 * is left.
 */
#include "promo/overlays.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "frame/bridge/sdk_manager.h"
#include "frame/ui_layer.h"

using namespace engine;

namespace promo {
namespace {

constexpr Seconds kSlideTime = 0.5_s;

}  // namespace

void slideIn(Node& view) {
    view.setPosition({-windowSize().width, 0});
    view.run(easeBackOut(moveTo(kSlideTime, {})));
}

Action slideOut(float x) {
    return easeBackIn(moveTo(kSlideTime, {x, 0}));
}

void showBannerAfter(const Node& leaving) {
    // The leaving view can still be among its parent's children, so it is passed over; its own
    // name would otherwise count as cover.
    const bool covered = std::ranges::any_of(leaving.parent()->children(), [&](const Node* other) {
        const std::string& name = other->name();
        return other != &leaving &&
               (name == kWallName || name == kExitDialogName || name == kSuggestionsName);
    });
    // Looks on the UI layer too, which the search among siblings may not reach.
    if (covered || frame::UiLayer::getInstance()->child(kSuggestionsName)) return;
    frame::SDKManager::getInstance()->showBanner();
}

}  // namespace promo
