/*
 * Runs the pop-up of suggested apps over a paused screen. onRun pauses the screen, opens the
 * layout and sets the slots filling; a slot's progress then arrives through showWaiting, showNoApp
 * or showApp. One spinner is shared by the slots and moves to whichever is waiting. Taps are
 * resolved by targetAt to a slot or a button, and leaving the scene resumes the screen.
 */
#include "promo/suggestions.h"

#include "engine/text/label.h"
#include "frame/main_layer.h"
#include "promo/app_slots.h"
#include "promo/app_wall.h"
#include "promo/overlays.h"

using namespace engine;
using namespace frame;

namespace promo {
namespace {

constexpr const char* kSlots = "bg/kuang_root";
constexpr const char* kMore = "bg/btn_more";
constexpr const char* kClose = "bg/btn_close";
constexpr const char* kFrame = "kuang";

constexpr int kPollTag = 1202;

void nameSlot(Node& slot, const APP_TYPE& app) {
    slot.setName(app.appName);
    slot.child<Label>("name")->setText(shortName(app.appName));
}

}  // namespace

CaiNiXiHuanView::CaiNiXiHuanView() : AppDialog(AppList::Hot, kPollTag, 0.01_s) {}

void CaiNiXiHuanView::onRun() {
    // Kept so that onExit resumes the very node that was paused here.
    pausedScreen_ = MainLayer::getInstance()->getUINode();
    game_pause(pausedScreen_);
    open(kSuggestionsName, "apps/app_zhanshi_heng.csb", TouchPriority::SceneDialog);

    spinner_ = addRovingSpinner(*getUINode());
    spinOn(*spinner_, *ui(kSlots)->children().front()->child(kFrame));
    fillSlotsOf(*ui(kSlots));
}

void CaiNiXiHuanView::onExit() {
    game_resume(pausedScreen_);
    AppDialog::onExit();
}

void CaiNiXiHuanView::showWaiting(Node& slot, const APP_TYPE& app) {
    slot.setVisible(true);
    nameSlot(slot, app);
    spinOn(*spinner_, *slot.child(kFrame));
}

void CaiNiXiHuanView::showNoApp(Node& slot) {
    slot.setVisible(false);
    spinner_->setVisible(false);
}

void CaiNiXiHuanView::showApp(Node& slot, const APP_TYPE& app) {
    nameSlot(slot, app);
    spinner_->setVisible(false);
    putIconBehind(*slot.child(kFrame), app);
}

Node* CaiNiXiHuanView::targetAt(Vec2 point) const {
    // Slots come first, so one that overlaps a button takes the tap.
    Node* slot = firstHit(slots(), point);
    return slot ? slot : firstHit({ui(kMore), ui(kClose)}, point);
}

void CaiNiXiHuanView::onButton(const Node* button) {
    if (button == ui(kClose)) {
        close();
    } else {
        AppView::open();
    }
}

}  // namespace promo
