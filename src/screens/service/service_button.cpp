/*
 * Shows a scaled-down button at the top right that opens a KeFuView. A touch is taken only if it
 * begins on the button, and its end opens the panel wherever the finger is by then.
 */
#include "screens/service/service_button.h"

#include "frame/ui_layer.h"
#include "kit/effects/effect_manager.h"
#include "screens/service/service_panel.h"

using namespace engine;
using namespace frame;

namespace screens {
namespace {

constexpr const char* kButton = "kefu";
constexpr float kButtonScale = 0.7f;

}  // namespace

void KeFuBtnView::onRun() {
    loadUI("kefu/kefu_heng_btn.csb", ALIGNTYPE::TopRight);
    ui(kButton)->setScale(kButtonScale);
}

bool KeFuBtnView::onTouchBegan(const Touch& touch) {
    setClickNode(firstHit({ui(kButton)}, touch.location));
    return getClickNode() != nullptr;
}

void KeFuBtnView::onTouchEnded(const Touch&) {
    Node* button = getClickNode();
    if (!button) return;
    // Cleared first, so that an end without a new begin finds null and opens no second panel.
    setClickNode(nullptr);
    kit::effects().playToFlatToInit(button, kButtonScale, kButtonScale);
    UiLayer::getInstance()->addSUINode(create<KeFuView>());
}

}  // namespace screens
