#pragma once

#include <vector>

#include "frame/base_view.h"
#include "promo/app.h"

namespace promo {

/// The base of the views that show a few apps picked at random: it waits for its list, then fills the slots
/// one after another, each as soon as its icon is there.
class AppPickerView : public frame::BaseView {
protected:
    struct Pick {
        AppList list;
        int index;
    };

    /// While it waits, the view looks for the list under `pollTag`, and for an icon every `iconPollTime`.
    AppPickerView(AppList list, int pollTag, engine::Seconds iconPollTime)
        : list_(list), pollTag_(pollTag), iconPollTime_(iconPollTime) {}

    AppList list() const { return list_; }
    const std::vector<engine::Node*>& slots() const { return slots_; }
    /// Hides the holder's children and starts to fill the first `most` of them.
    void fillSlotsOf(const engine::Node& holder, std::size_t most = SIZE_MAX);
    /// A position in the list that has not come yet, or -1 when all have.
    int getSuiJiShu();

    virtual bool areListsLoaded() const;
    /// Any app but those whose icons are lost.
    virtual Pick pickFor(std::size_t slotIndex);
    /// Called again and again while the app's icon is missing.
    virtual void showWaiting(engine::Node&, const APP_TYPE&) {}
    /// The app that the slot waited for is left out, since its icon is lost.
    virtual void showNoApp(engine::Node& slot) { slot.setVisible(false); }
    virtual void showApp(engine::Node& slot, const APP_TYPE& app) = 0;

private:
    void getHttp();
    void addIcon();
    void addIcon(engine::Node* slot, const APP_TYPE& app);

    AppList list_;
    int pollTag_;
    engine::Seconds iconPollTime_;
    std::vector<engine::Node*> slots_;
    std::size_t slotsStarted_ = 0;
    std::vector<int> pool_;
    Pick lastPick_{};
};

}  // namespace promo
