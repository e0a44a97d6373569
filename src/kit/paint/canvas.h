#pragma once

#include <string>

#include "engine/scene/sprite.h"
#include "kit/paint/draw_image_manager.h"

namespace kit {

/// A canvas and the brush that paints on it: a level's short way to the painter. The paint itself lives in
/// `DrawManager`, so this can be a constant.
struct Canvas {
    const char* file;
    DRAWTYPE type = DRAW_COPY;
    int radius = 30;
    /// What the brush sounds like on the sprite, if anything.
    const char* sound = nullptr;

    static void beginStroke(engine::Vec2 windowPoint);
    /// Continues the stroke to a window point, on the sprite that shows the canvas. Tells whether the point
    /// is on that sprite.
    bool paint(engine::Sprite* sprite, engine::Vec2 windowPoint, const std::string& targetFile) const;
    /// How much equals the target, 0 to 100.
    float percentOf(const std::string& targetFile) const;
    /// The sprite shows the whole target, and the canvas is fresh for the next time.
    void complete(engine::Sprite* sprite, const std::string& targetFile) const;
};

}  // namespace kit
