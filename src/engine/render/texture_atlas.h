#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/box_packer.h"
#include "engine/render/device_texture.h"

namespace engine {

/// One large texture that small pictures share.
struct AtlasPage {
    AtlasPage(const RendererHandle& renderer, int side)
        : side(side), texture(renderer, side, side), packer(side, side) {}

    int side;
    DeviceTexture texture;
    BoxPacker packer;
};

/// Small pictures share pages, so that the driver draws one after another in one go. Without a GPU, each
/// change of texture costs more than drawing a small picture.
class TextureAtlas final {
public:
    /// Filtering reads a pixel past each side of a picture, so each has a copy of its edges around it.
    static constexpr int kEdge = 1;

    /// A picture's own pixels on a page.
    struct Place {
        std::shared_ptr<AtlasPage> page;
        PixelBox box;
    };

    /// Nothing for a picture that is too large to share, and then it has a texture of its own.
    std::optional<Place> take(const RendererHandle& renderer, int width, int height);
    /// A page is let go as soon as it is empty.
    void giveBack(const Place& place);

private:
    std::vector<std::shared_ptr<AtlasPage>> pages_;
    /// The one that took the last picture, since pictures that arrive together are mostly drawn together.
    std::weak_ptr<AtlasPage> latest_;
};

}  // namespace engine
