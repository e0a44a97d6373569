/*
 * Keeps one view as the current screen, hands it events by name and opens a dialog on the back
 * key.
 */
#include "frame/main_layer.h"

#include "engine/core/director.h"
#include "frame/base_view.h"
#include "promo/exit_dialog.h"
#include "promo/overlays.h"

using namespace engine;

namespace frame {

MainLayer::MainLayer() : keys_(*this, [this](Key key) { onKeyReleased(key); }) {}

void MainLayer::addUINode(Node* view) {
    if (!view) return;
    addChild(view);
    setUINode(view);
}

// The pointer is reset before the views go, so that `tellScreen` finds no screen while they are
// being removed.
void MainLayer::clear() {
    setUINode(nullptr);
    removeAllChildren();
}

void MainLayer::tellScreen(const std::string& event) const {
    if (auto* screen = dynamic_cast<BaseView*>(getUINode())) screen->callback(event);
}

void MainLayer::onKeyReleased(Key key) {
    Node* scene = director().runningScene();
    // Looked up on the scene because the dialog is added there, beyond the reach of `clear`.
    if (key != Key::Back || scene->child(promo::kExitDialogName)) return;
    scene->addChild(create<promo::TuiChuView>());
}

}  // namespace frame
