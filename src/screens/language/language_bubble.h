#pragma once

#include "screens/language/faced_button.h"

namespace screens {

/// The home screen's language bubble: shows the current language and opens the chooser.
class LanguagePaoPaoView final : public FacedButton {
public:
    LanguagePaoPaoView() : FacedButton("paopao") {}

private:
    void onRun() override;
    void onTap() override;
};

}  // namespace screens
