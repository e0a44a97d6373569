#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace engine {

class Texture;

enum class Blend { Normal, Additive };

/// Four corners in window pixels, anticlockwise from the picture's bottom left.
struct Quad {
    std::array<Vec2, 4> corners;
    /// The part of the texture, in shares of its size from its bottom left. A negative width mirrors it.
    Rect part{{0, 0}, {1, 1}};
    Color tint = kWhite;

    static Quad of(const Rect& box, const Transform& toWindow, Color tint, float alpha);
};

/// What nodes draw with.
class Painter {
public:
    virtual ~Painter() = default;

    /// Without a texture the quad is filled with its tint. Consecutive quads of one texture form one batch.
    virtual void draw(Texture* texture, const Quad& quad, Blend blend = Blend::Normal) = 0;
    /// Until the matching `popClip`, nothing is drawn outside this box of the window. Clips nest.
    virtual void pushClip(const Rect& box) = 0;
    virtual void popClip() = 0;

    /// The box of the window outside which nothing shows at present.
    virtual Rect visibleBox() const = 0;
    /// How many pixels of the screen one window pixel covers.
    virtual float pixelScale() const { return 1; }
    /// Whether this is a single picture, which no later frame can improve on.
    virtual bool isStill() const { return true; }
};

}  // namespace engine
