#pragma once

#include "frame/base_view.h"

namespace screens {

/// The privacy consent, which a run opens with until a parent has agreed.
class YinSiView final : public frame::BaseView {
public:
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void onRun() override;
    void agree();

    /// Taps count only while the card stands still.
    bool ready_ = false;
};

}  // namespace screens
