#pragma once

#include "promo/app_dialog.h"

namespace promo {

/// The you-may-also-like pop-up, which shows apps of the hot list. Add it to the running scene; the current
/// screen is paused until it has gone.
class CaiNiXiHuanView final : public AppDialog {
public:
    CaiNiXiHuanView();

private:
    void onRun() override;
    void onExit() override;
    void showWaiting(engine::Node& slot, const APP_TYPE& app) override;
    void showNoApp(engine::Node& slot) override;
    void showApp(engine::Node& slot, const APP_TYPE& app) override;
    engine::Node* targetAt(engine::Vec2 point) const override;
    void onButton(const engine::Node* button) override;

    engine::Weak<engine::Node> pausedScreen_;
    engine::Node* spinner_ = nullptr;
};

}  // namespace promo
