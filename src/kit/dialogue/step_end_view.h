#pragma once

#include "kit/dialogue/dialogue_view.h"

namespace kit {

/// A dialogue scene without a story: it opens the dialogues it is asked for, and they lead nowhere.
class StepEndView final : public DialogueView {
private:
    static constexpr const char* kLayout = "uhy_csb/.csb";
    static constexpr int kBackgroundZ = -3;

    void onRun() override { loadScene(kLayout, kLayout, frame::ALIGNTYPE::Center, kBackgroundZ); }
};

}  // namespace kit
