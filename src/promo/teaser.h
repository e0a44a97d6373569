#pragma once

#include "promo/app_picker.h"

namespace promo {

/// The teaser behind the home screen's more-games button: one new app and two hot ones, a tap away.
class AddMoreView final : public AppPickerView {
public:
    AddMoreView();

    /// Shows the teaser and lets it come out.
    void play_anim();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void onRun() override;
    bool areListsLoaded() const override;
    Pick pickFor(std::size_t slotIndex) override;
    void showWaiting(engine::Node& slot, const APP_TYPE& app) override;
    void showApp(engine::Node& slot, const APP_TYPE& app) override;
    void wobbleInTurn();
};

}  // namespace promo
