#pragma once

#include "engine/core/singleton.h"
#include "engine/render/image.h"
#include "engine/scene/sprite.h"

namespace kit {

/// The paint bucket: colours an area of one opaque colour in a sprite's picture. Black is outline, and is
/// never filled. The alpha of a colour argument is ignored.
class ColorManager final : public engine::Singleton<ColorManager> {
public:
    /// Starts afresh on the picture of that file, shown by this sprite.
    void addColorImage(engine::Sprite* sprite, const std::string& file);

    /// Fills the area under a window point.
    void drawColor(engine::Vec2 point, engine::Color color);
    /// Also fills the areas a little above, below and beside the point, for fingers that miss thin ones.
    void drawCircleColor(engine::Vec2 point, engine::Color color);

    // The single steps of a fill, in the sprite's space.

    /// Takes the pixel's colour as the one to replace; false for black and outside the picture.
    bool onClickColor(int x, int y);
    /// Spreads the colour from a point, and leaves what it has filled marked.
    void decodeDrawImage(engine::Vec2 start, engine::Color color);
    /// Colours and marks one pixel, if it is one to replace.
    bool drawImage(int x, int y, engine::Color color);
    /// Takes the marks off.
    void drawImageEnd();

    const engine::Image& picture() const { return picture_; }

private:
    /// False when there is nothing to fill at that point of the sprite's space.
    bool fillFrom(engine::Vec2 start, engine::Color color);
    void showFill();

    engine::Image picture_;
    engine::Weak<engine::Sprite> sprite_;
    engine::Color seed_;
};

}  // namespace kit
