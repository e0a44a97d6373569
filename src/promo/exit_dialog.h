#pragma once

#include "promo/app_dialog.h"

namespace promo {

/// The dialog that the back key opens: it offers to quit, and shows three apps of the exit list.
class TuiChuView final : public AppDialog {
public:
    TuiChuView();

private:
    void onRun() override;
    void onExit() override;
    void addSpinners();
    void showApp(engine::Node& slot, const APP_TYPE& app) override;
    engine::Node* targetAt(engine::Vec2 point) const override;
    void onButton(const engine::Node* button) override;
};

}  // namespace promo
