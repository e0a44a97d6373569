#pragma once

#include "levels/level_scene.h"

namespace levels {

/// Level 4: Luna turns Grandma's old frying pan into a clock for the kitchen.
class ZUPAGK4View final : public LevelScene {
public:
    void callback(const std::string& event) override;

private:
    void onRun() override;
    void onDialogClosed(int number) override;

    void startMaking();
    void admireClock();
};

}  // namespace levels
