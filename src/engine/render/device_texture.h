#pragma once

#include <memory>
#include <optional>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"

struct SDL_Texture;

namespace engine {

struct AtlasPage;
class Image;
struct PreparedPicture;

/// Premultiplied pixels in a renderer's memory. It may outlive the renderer, which then takes them along.
class DeviceTexture final {
public:
    /// A shared picture may lie on a page with others.
    enum class Use { Picture, SharedPicture, Target };

    DeviceTexture(const RendererHandle& renderer, int width, int height, Use use = Use::Picture);
    ~DeviceTexture();
    DeviceTexture(const DeviceTexture&) = delete;
    DeviceTexture& operator=(const DeviceTexture&) = delete;

    bool belongsTo(const RendererHandle& renderer) const { return renderer_.lock() == renderer; }
    SDL_Texture* handle() const;
    /// Where its pixels lie on the texture of its handle, in shares from the bottom left, as `cover`.
    Rect frame{{0, 0}, {1, 1}};
    /// Makes a target the one that is drawn into and read from, or the window again for none.
    static void aim(const RendererHandle& renderer, const DeviceTexture* target);
    /// The pixels are as `forDevice` gives them.
    void write(int left, int top, const Image& pixels);
    /// The same for a box of rows that follow each other in memory.
    void write(const PixelBox& box, const Color* pixels);
    /// The whole picture, with what is known of it.
    void show(const PreparedPicture& picture);

    /// The part of the whole picture that it covers, in shares from the bottom left.
    Rect cover{{0, 0}, {1, 1}};
    bool opaque = false;
    /// A part, in the same shares, that hides whatever lies under it.
    Rect solid{};
    /// Premultiplied, when all its pixels have this one colour.
    std::optional<Color> plainColor;

private:
    void writeOnPage(const PixelBox& area, const Color* pixels);

    std::weak_ptr<Renderer> renderer_;
    int width_;
    int height_;
    bool storedByLane_;
    SDL_Texture* handle_ = nullptr;
    std::shared_ptr<AtlasPage> page_;
    /// Its own pixels on the page, without the edges around them.
    PixelBox place_;
};

}  // namespace engine
