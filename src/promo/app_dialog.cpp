#include "promo/app_dialog.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "frame/bridge/sdk_manager.h"
#include "promo/app_slots.h"
#include "promo/overlays.h"

using namespace engine;
using namespace frame;

namespace promo {

void AppDialog::open(const char* name, const std::string& layout, TouchPriority priority) {
    setName(name);
    setOverlayPriority(priority);
    addGrayLayer();
    loadUI(layout);
    slideIn(*this);
}

void AppDialog::close() {
    touchEnabled_ = false;
    // The backdrop is wider than the window, and would not get out of sight.
    fadeOutGrayLayer();
    run(sequence(slideOut(windowSize().width), removeSelf()));
}

void AppDialog::onEnter() {
    SDKManager::getInstance()->hideBanner();
    BaseView::onEnter();
}

void AppDialog::onExit() {
    showBannerAfter(*this);
}

bool AppDialog::onTouchBegan(const Touch& touch) {
    if (!touchEnabled_) return false;
    setClickNode(targetAt(touch.location));
    return true;
}

// Slots are told from buttons by what they are: their names come from the server.
void AppDialog::onTouchEnded(const Touch&) {
    const Node* target = getClickNode();
    if (!target) return;
    setClickNode(nullptr);
    if (std::ranges::count(slots(), target) > 0) {
        openApp(list(), *target);
    } else {
        onButton(target);
    }
}

}  // namespace promo
