#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/device_texture.h"
#include "engine/render/shelf_packer.h"

namespace engine {

/// One large texture that small pictures share. It is laid out in columns of rows, so that a row opened
/// for one height wastes little of the page while it waits for more pictures of that height.
class AtlasPage final {
public:
    /// 1 MiB: the last page is seldom full, and a larger one would waste more while it fills.
    static constexpr int kSide = 512;
    static constexpr int kColumnWidth = 256;

    explicit AtlasPage(const RendererHandle& renderer);

    std::optional<PixelBox> take(int width, int height);
    void giveBack(const PixelBox& box);
    bool isEmpty() const;
    DeviceTexture& texture() { return texture_; }

private:
    DeviceTexture texture_;
    std::array<ShelfPacker, kSide / kColumnWidth> columns_;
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
};

}  // namespace engine
