#pragma once

#include "engine/core/geometry.h"
#include "engine/core/singleton.h"
#include "kit/paint/pixel_passes.h"

namespace engine {
class Sprite;
}

namespace kit {

/// The brush: paints one picture (the target) into another (the canvas) along a finger's stroke.
class DrawManager final : public DrawCopyManager, public engine::Singleton<DrawManager> {
public:
    /// Starts a stroke at a window point.
    void onDrawBegan(engine::Vec2 point) { previousPoint_ = point; }
    /// A stroke needs no closing: the next one says where it starts.
    void onDrawEnd() {}

    /// Continues the stroke to a window point. `sprite` shows the canvas, and is refreshed on every third
    /// call at most.
    void drawImage(engine::Sprite* sprite, engine::Vec2 point, const std::string& canvasFile,
                   const std::string& targetFile, DRAWTYPE type, int radius, bool isAuto = true);

private:
    bool paint(engine::Vec2 previous, engine::Vec2 current);
    bool runPass();
    void decodeDrawImage(engine::Vec2 previous, engine::Vec2 current);
    void decodePointVector(engine::Vec2 point);
    void decodeLineVector(engine::Vec2 point, bool vertical);

    engine::Vec2 previousPoint_;
};

}  // namespace kit
