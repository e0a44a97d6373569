#pragma once

#include "frame/base_view.h"

namespace screens {

/// The seven-day calendar: every granted day has a flag, and the latest is marked as today.
class DailyView final : public frame::BaseView {
public:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void onRun() override;
    void initFlag();
};

}  // namespace screens
