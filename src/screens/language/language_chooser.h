#pragma once

#include "frame/base_view.h"
#include "frame/language_manager.h"

namespace screens {

/// The language chooser. A choice is stored, and the home screen is built again in that language.
class LanguageView final : public frame::SUIView {
public:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void onRun() override;
    void choose(frame::LANGUAGE_TYPE language);

    bool chosen_ = false;
};

}  // namespace screens
