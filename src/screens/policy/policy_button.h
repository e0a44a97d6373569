#pragma once

#include "screens/language/faced_button.h"

namespace screens {

/// The home screen's button to the privacy policy, captioned in the current language.
class YinSiZhengCeView final : public FacedButton {
public:
    YinSiZhengCeView() : FacedButton("yinsizhengce") {}

private:
    void onRun() override;
    void onTap() override;
};

}  // namespace screens
