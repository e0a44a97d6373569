#pragma once

#include "levels/level_scene.h"

namespace levels {

/// Level 2: Father's cleaning robot breaks down, and Luna gives it new chips, wires, eyes and wheels.
class ZUPAGK2View final : public LevelScene {
public:
    void callback(const std::string& event) override;

private:
    void onRun() override;
    void onDialogClosed(int number) override;

    void workUntilBroken();
    void breakDown();
    void startRepair();
    void closeChest();
    void mendHand();
    void changeEyes();
    void startOnWheels();
    void cleanGarage();
    void skipToThanks();

    engine::Node* swapInWorkingRobot();
};

}  // namespace levels
