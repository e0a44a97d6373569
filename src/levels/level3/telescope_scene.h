#pragma once

#include "levels/level_scene.h"

namespace levels {

/// Level 3: Luna builds a telescope, so that Grandma can see the moon.
class ZUPAGK3View final : public LevelScene {
public:
    void callback(const std::string& event) override;

private:
    void onRun() override;
    void onDialogClosed(int number) override;

    void startMaking();
    void startAssembling();
    void revealTelescope();
    void showPattern();
    void startStargazing();
    void returnToAttic();
    void bringHappyGrandmaBack();
};

}  // namespace levels
