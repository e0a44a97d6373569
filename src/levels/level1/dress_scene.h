#pragma once

#include "levels/level_scene.h"

namespace levels {

class ZUPAGK1ToolView;

/// Level 1: Luna mends her mother's dress, and the child chooses what she wears with it.
class ZUPAGK1View final : public LevelScene {
public:
    void callback(const std::string& event) override;

    // Each puts the chosen decoration, belt, shawl or shoes on the mother, with or without a sparkle.
    void addGK1ZhuangShiZUPAGAME(bool effect);
    void addGK1YaoDaiZUPAGAME(bool effect);
    void addGK1PiJianZUPAGAME(bool effect);
    void addGK1XieZUPAGAME(bool effect);

private:
    void onRun() override;
    void onDialogClosed(int number) override;

    void startSewing();
    void startDressing();
    void showOffOutfit();
    engine::Node* wear(const std::string& part, const std::string& picture);

    ZUPAGK1ToolView* toolBar_ = nullptr;
};

}  // namespace levels
