#pragma once

#include "frame/base_view.h"

namespace screens {

/// The home screen's button that opens the store's rating page.
class RateUsView final : public frame::BaseView {
public:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void onRun() override;
};

}  // namespace screens
