#pragma once

#include "kit/dialogue/dialogue_view.h"

namespace kit {

/// A dialogue scene without a story: it opens the dialogues it is asked for, and they lead nowhere.
class StepEndView final : public DialogueView {
private:
    void onRun() override;
};

}  // namespace kit
