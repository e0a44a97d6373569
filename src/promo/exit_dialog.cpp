/*
 * Shows the exit dialog with its three buttons and up to three apps. AppPickerView chooses the
 * apps and calls showApp as each icon arrives; targetAt and onButton sort out what was touched.
 * Each slot has a spinner with the same tag in a separate node, which showApp removes.
 */
#include "promo/exit_dialog.h"

#include "engine/text/label.h"
#include "frame/bridge/sdk_manager.h"
#include "promo/app_slots.h"
#include "promo/app_wall.h"
#include "promo/overlays.h"

using namespace engine;
using namespace frame;

namespace promo {
namespace {

constexpr const char* kSlots = "gengduo";
constexpr const char* kSpinners = "loading_node";
constexpr const char* kClose = "close";
constexpr const char* kQuit = "tuichu";
constexpr const char* kMore = "more_apps";

constexpr int kPollTag = 1201;
constexpr std::size_t kMostApps = 3;

}  // namespace

TuiChuView::TuiChuView() : AppDialog(AppList::Exit, kPollTag, 0.1_s) {}

void TuiChuView::onRun() {
    open(kExitDialogName, "apps/tuichu_heng.csb", TouchPriority::ExitDialog);
    // The spinners must exist before the slots are filled: with the list and icons already there,
    // fillSlotsOf reaches showApp at once.
    addSpinners();
    fillSlotsOf(*ui(kSlots), kMostApps);
}

void TuiChuView::onExit() {
    setName("removed_tuichu_view");
    AppDialog::onExit();
}

void TuiChuView::addSpinners() {
    const Node* holder = ui(kSlots);
    auto* spinners = create<Node>();
    spinners->setName(kSpinners);
    // The spinners' node copies the holder's place and scale, so they are drawn at the size of the
    // slots.
    spinners->setPosition(holder->position());
    spinners->setScale(holder->scaleX());
    getUINode()->addChild(spinners);

    for (const Node* slot : holder->children()) {
        Node* spinner = addAppSpinner(*spinners);
        spinner->setTag(slot->tag());
        spinOn(*spinner, *slot);
    }
}

void TuiChuView::showApp(Node& slot, const APP_TYPE& app) {
    slot.child<Label>("name")->setText(fullName(app.appName));
    putIconBehind(slot, app);
    ui(kSpinners)->childWithTag(slot.tag())->removeFromParent();
}

Node* TuiChuView::targetAt(Vec2 point) const {
    for (Node* slot : slots()) {
        // A hit on the slot or on its "wan" child counts as the slot.
        if (firstHit({slot, slot->child("wan")}, point)) return slot;
    }
    return firstHit({ui(kClose), ui(kQuit), ui(kMore)}, point);
}

void TuiChuView::onButton(const Node* button) {
    if (button == ui(kClose)) {
        close();
    } else if (button == ui(kQuit)) {
        SDKManager::getInstance()->onExit();
    } else {
        AppView::open();
    }
}

}  // namespace promo
