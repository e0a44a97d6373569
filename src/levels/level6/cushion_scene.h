#pragma once

#include "levels/level_scene.h"

namespace levels {

/// Level 6: Luna sews the sad dog a new cushion, and the child paints and decorates it.
class ZUPAGK6View final : public LevelScene {
public:
    void callback(const std::string& event) override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void onRun() override;
    void onDialogClosed(int number) override;
    void onDragMoved(engine::Node* tool, engine::Vec2 tip) override;

    void findDogCalling();
    void openWorkshop();
    void presentCushion();
    void onOkPressed();
    void finishPainting();
    void showDecoration();
    void cheerDogUp();
    void frolic();

    engine::Node* dog() const { return ui("nainai"); }
    engine::Node* luna() const { return ui("luna"); }
    engine::Node* brush() const { return ui("shuazi"); }
    engine::Sprite* cushion() const { return ui<engine::Sprite>("dian1"); }

    int okPresses_ = 0;
};

}  // namespace levels
