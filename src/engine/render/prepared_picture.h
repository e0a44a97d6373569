#pragma once

#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/render/image.h"

namespace engine {

/// A picture file made ready for the renderer: its pixels as `forDevice` gives them, and without its empty
/// margins, which would cost memory and drawing time (layers that share a frame are mostly margin).
struct PreparedPicture {
    Image pixels;
    /// The part of the whole picture that the pixels cover, in shares from its bottom left.
    Rect cover;
    bool opaque = false;
    /// An upright part of the whole picture, in the same shares, that it covers whole even where filtered;
    /// without area when it has none worth knowing. What lies under it need not be drawn.
    Rect solid{};
    /// Premultiplied, when the whole picture is of this one colour. It then keeps no pixels to speak of.
    std::optional<Color> plainColor{};

    /// Reads a PNG or WebP file and halves its resolution so many times. Any thread may call it.
    static std::optional<PreparedPicture> read(const std::string& path, int halvings);
    /// The same for a picture that has been decoded.
    static PreparedPicture of(Image image, int halvings);
};

}  // namespace engine
