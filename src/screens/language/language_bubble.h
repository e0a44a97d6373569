#pragma once

#include "frame/base_view.h"

namespace screens {

/// The home screen's language bubble: shows the current language and opens the chooser.
class LanguagePaoPaoView final : public frame::BaseView {
public:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void onRun() override;
    /// Shows the face of the current language alone.
    void addAction();
};

}  // namespace screens
