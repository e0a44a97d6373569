/*
 * Fills up to three slots with apps and lets them wobble in turn once the last slot has its app.
 * The first slot draws from the new apps and the others follow the base class, so filling depends
 * on both lists. Slot, name label and install button are matched by tag. play_anim reveals the
 * view and is independent of the filling, which onRun starts.
 */
#include "promo/teaser.h"

#include <cstdlib>

#include "engine/actions/actions.h"
#include "engine/text/label.h"
#include "promo/app_manager.h"
#include "promo/app_slots.h"

using namespace engine;
using namespace frame;

namespace promo {
namespace {

constexpr const char* kLayout = "apps/add_more_anim_node.csb";
// A slot, its name and its install button share a tag.
constexpr const char* kSlots = "root";
constexpr const char* kNames = "name_root";
constexpr const char* kInstallButtons = "anzhuang_root";

constexpr int kPollTag = 1203;
constexpr std::size_t kMostApps = 3;
constexpr float kSlotDiameter = 150;
constexpr float kIconPadding = 1;
constexpr float kWobbleDegrees = 10;

}  // namespace

AddMoreView::AddMoreView() : AppPickerView(AppList::Hot, kPollTag, 0.1_s) {}

void AddMoreView::onRun() {
    loadUI(kLayout, ALIGNTYPE::None, SCALETYPE::None);
    // Stays hidden until play_anim, while the slots fill out of sight.
    setVisible(false);
    for (Node* slot : ui(kSlots)->children()) addAppSpinner(*slot)->setPosition(slot->size().center());
    fillSlotsOf(*ui(kSlots), kMostApps);
}

void AddMoreView::play_anim() {
    setVisible(true);
    getUINode()->run(ReaderManager::getActionFromStudio(kLayout, false), kTimelineTag);
}

bool AddMoreView::areListsLoaded() const {
    return AppManager::getInstance()->isXin() && AppManager::getInstance()->isHuoBao();
}

AddMoreView::Pick AddMoreView::pickFor(std::size_t slotIndex) {
    if (slotIndex > 0) return AppPickerView::pickFor(slotIndex);
    const AppManager& manager = *AppManager::getInstance();
    // Keeps the places of the apps whose icon is not lost. With four apps and the second one lost
    // it holds 0, 2, 3; a roll of 7 gives 7 % 3 = 1 and so place 2.
    std::vector<int> shown;
    for (int index = 0; index < std::ssize(manager.xinList()); ++index) {
        if (!manager.isIconLost(AppList::New, manager.xinList()[static_cast<std::size_t>(index)]))
            shown.push_back(index);
    }
    // Must come before the roll, as a remainder by zero is undefined.
    if (shown.empty()) return {AppList::New, AppManager::kNoApp};
    return {AppList::New, shown[static_cast<std::size_t>(std::rand() % std::ssize(shown))]};
}

void AddMoreView::showWaiting(Node& slot, const APP_TYPE&) {
    slot.setVisible(true);
}

void AddMoreView::showApp(Node& slot, const APP_TYPE& app) {
    putIconBehind(slot, app, kIconPadding);
    slot.removeChild("app_loading");
    auto* label = dynamic_cast<Label*>(ui(kNames)->childWithTag(slot.tag()));
    label->setText(shortName(app.appName));
    label->setVisible(true);
    ui(kInstallButtons)->childWithTag(slot.tag())->setVisible(true);
    if (&slot == slots().back()) wobbleInTurn();
}

void AddMoreView::wobbleInTurn() {
    // A wobble lasts 0.15 + 0.2 + 0.15 = 0.5 s. With three slots the starts are at 0, 1 and 2 s
    // and each repeats after 3.5 s, so no two slots wobble together.
    const auto rest = static_cast<Seconds>(ui(kSlots)->childCount());
    Seconds delay = 0;
    for (Node* slot : ui(kSlots)->children()) {
        slot->run(
            sequence(wait(delay), forever(rotateTo(0.15_s, kWobbleDegrees), rotateTo(0.2_s, -kWobbleDegrees),
                                          rotateTo(0.15_s, 0), wait(rest))));
        delay += 1_s;
    }
}

bool AddMoreView::onTouchBegan(const Touch& touch) {
    for (Node* slot : slots()) {
        if (!getIsClickNodeCircle(slot, touch.location, kSlotDiameter)) continue;
        setClickNode(slot);
        return true;
    }
    const Node* button = firstHit(ui(kInstallButtons)->children(), touch.location);
    // An install button stands for its slot, so onTouchEnded deals with slots alone.
    if (button) setClickNode(ui(kSlots)->childWithTag(button->tag()));
    return button != nullptr;
}

void AddMoreView::onTouchEnded(const Touch&) {
    const Node* slot = getClickNode();
    if (!slot) return;
    setClickNode(nullptr);
    // The slot does not tell its list, so the new apps are tried when the hot list opens nothing.
    if (!openApp(AppList::Hot, *slot)) openApp(AppList::New, *slot);
}

}  // namespace promo
