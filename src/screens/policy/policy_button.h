#pragma once

#include "frame/base_view.h"

namespace screens {

/// The home screen's button to the privacy policy, captioned in the current language.
class YinSiZhengCeView final : public frame::BaseView {
public:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void onRun() override;
    void addAction();
};

}  // namespace screens
