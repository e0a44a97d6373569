#pragma once

#include <memory>
#include <optional>

#include "engine/core/color.h"

struct SDL_Renderer;

namespace engine {

/// Steers SDL's drawing onto the quick route of Mesa's CPU rasteriser, which fills upright rectangles about
/// three times as fast. That takes textures stored as BGRA, a shader that reads no vertex colours, and a
/// window without a depth buffer. This is the only place that calls OpenGL past SDL.
class FastLane final {
public:
    /// Call it before the renderer is made. It keeps SDL from setting shaders of its own.
    static void prepare();
    /// Null for any other driver.
    static std::unique_ptr<FastLane> open(SDL_Renderer* renderer);
    ~FastLane();

    /// For a new texture, whose pixels it discards.
    void storeBoundTextureAsBgra(int width, int height);
    /// A box of rows of BGRA pixels, for a texture that the lane has stored.
    void writeBoundTexture(int left, int top, int width, int height, const void* pixels);
    /// Comes before each draw, with the colour of all its corners when they have one.
    void steer(std::optional<Color> sharedTint, bool textured);

private:
    struct Gl;

    explicit FastLane(SDL_Renderer* renderer);
    void setTint(std::optional<Color> tint);

    SDL_Renderer* renderer_;
    std::unique_ptr<const Gl> gl_;
    std::optional<Color> tint_;
};

}  // namespace engine
