#pragma once

#include "frame/base_view.h"

namespace screens {

/// The first screen of a run: shows the logo for a moment, then goes on to the home screen.
class LogoView final : public frame::BaseView {
private:
    void onRun() override;
};

}  // namespace screens
