#pragma once

#include "kit/paint/canvas.h"
#include "levels/mini_game.h"

namespace levels {

/// A board with a shape on it, which the child traces with the pencil and then carves out with the knife.
class CarvingTemplate : public MiniGame {
public:
    static constexpr const char* kDoneEvent = "end_muban";

protected:
    /// The two pictures show the shape before and after tracing.
    CarvingTemplate(const char* layout, const char* untraced, const char* traced)
        : layout_(layout), canvas_{untraced}, traced_(traced) {}

private:
    void onRun() final;
    void onPress(const engine::Touch& touch) final;
    void onDragMoved(engine::Node* tool, engine::Vec2 tip) final;
    void onDragReleased(engine::Node* tool) final;

    void trace(engine::Vec2 tip);
    void cut();
    void clearAway();

    engine::Node* pencil() const { return ui("root/qianbi"); }
    engine::Node* knife() const { return ui("root/kedao"); }
    engine::Node* board() const { return ui("root/muban"); }
    engine::Sprite* shape() const { return ui<engine::Sprite>("root/tuan"); }

    const char* layout_;
    kit::Canvas canvas_;
    const char* traced_;
    int cuts_ = 0;
};

/// The template of a wheel.
class ZUPAGK5MuBan1View final : public CarvingTemplate {
public:
    ZUPAGK5MuBan1View()
        : CarvingTemplate("uhy_csb/5_muban.csb", "uhy_5/1/iju_lun0.png", "uhy_5/1/iju_lun2.png") {}
};

/// The template of the frame that carries the wheels.
class ZUPAGK5MuBan2View final : public CarvingTemplate {
public:
    ZUPAGK5MuBan2View()
        : CarvingTemplate("uhy_csb/5_muban2.csb", "uhy_5/1/iju_jia0.png", "uhy_5/1/iju_jia2.png") {}
};

}  // namespace levels
