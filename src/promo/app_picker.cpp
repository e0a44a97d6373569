/*
 * Fills a view's slots one at a time with randomly drawn apps. A poll waits for the list, then the
 * two addIcon overloads call each other: one chooses an app, the other waits for its icon and
 * shows it. slotsStarted_ and lastPick_ describe the one slot in progress, so two waits must not
 * run side by side.
 */
#include "promo/app_picker.h"

#include <cstdlib>
#include <numeric>

#include "engine/actions/actions.h"
#include "kit/effects/staging.h"
#include "promo/app_manager.h"

using namespace engine;

namespace promo {

void AppPickerView::fillSlotsOf(const Node& holder, std::size_t most) {
    kit::hideChildren(&holder);
    slots_ = holder.children();
    slots_.resize(std::min(slots_.size(), most));

    run(forever(after(0.1_s, [this] { getHttp(); })), pollTag_);
    // The direct call comes after the poll is started, because getHttp stops the poll itself once
    // the list is there.
    getHttp();
}

bool AppPickerView::areListsLoaded() const {
    return AppManager::getInstance()->isLoaded(list_);
}

void AppPickerView::getHttp() {
    if (!areListsLoaded()) return;
    stopAction(pollTag_);
    pool_.resize(AppManager::getInstance()->apps(list_).size());
    std::iota(pool_.begin(), pool_.end(), 0);
    addIcon();
}

int AppPickerView::getSuiJiShu() {
    if (pool_.empty()) return AppManager::kNoApp;
    const auto drawn = pool_.begin() + std::rand() % std::ssize(pool_);
    const int index = *drawn;
    // Erasing keeps a position from being drawn twice. It invalidates the iterator, so the index
    // is read first.
    pool_.erase(drawn);
    return index;
}

AppPickerView::Pick AppPickerView::pickFor(std::size_t) {
    return {list_, getSuiJiShu()};
}

// A slot for which there is no app stays hidden.
void AppPickerView::addIcon() {
    const AppManager& manager = *AppManager::getInstance();
    while (slotsStarted_ < slots_.size()) {
        lastPick_ = pickFor(slotsStarted_);
        if (lastPick_.index == AppManager::kNoApp) {
            ++slotsStarted_;
            continue;
        }
        const APP_TYPE& app = manager.apps(lastPick_.list)[static_cast<std::size_t>(lastPick_.index)];
        // The slot takes the next draw.
        if (manager.isIconLost(lastPick_.list, app)) continue;
        return addIcon(slots_[slotsStarted_++], app);
    }
}

void AppPickerView::addIcon(Node* slot, const APP_TYPE& app) {
    if (!app.icon && AppManager::getInstance()->isIconLost(lastPick_.list, app)) {
        showNoApp(*slot);
        // The counter already stands past this slot, so it steps back and the same slot gets
        // another draw.
        --slotsStarted_;
        return addIcon();
    }
    if (!app.icon) {
        showWaiting(*slot, app);
        AppManager::getInstance()->askForIcon(lastPick_.list, lastPick_.index);
        run(after(iconPollTime_, [this, slot, &app] { addIcon(slot, app); }));
        return;
    }
    slot->setVisible(true);
    slot->setName(app.appName);
    showApp(*slot, app);
    addIcon();
}

}  // namespace promo
