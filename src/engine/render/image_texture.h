#pragma once

#include <memory>

#include "engine/render/device_texture.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace engine {

/// A texture made from pixels in memory, which can be changed.
class ImageTexture final : public Texture {
public:
    explicit ImageTexture(Image image);
    /// One whose pixels come later. Until then it is transparent, and its image is empty.
    explicit ImageTexture(Size size);

    const Image& image() const { return image_; }
    bool fits(const Image& image) const;
    /// Takes over the pixels of an image of its size, and says no to any other. Only the part that
    /// differs is sent to the renderer again, which keeps painting with a brush cheap.
    bool refresh(const Image& image);
    /// Puts a smaller image in at this place, where it must fit, and sends only that part again.
    void patch(const Image& part, int left, int top);
    /// The same, for pixels that all need sending anyway; no copy is made.
    bool replace(Image image);
    /// The same, with the renderer's texture that already holds the pixels, so that nothing is sent.
    bool replace(Image image, std::unique_ptr<DeviceTexture> holdingIt);
    /// Frees the renderer's copy until the texture is drawn again.
    void leaveDevice() { device_.reset(); }

    const DeviceTexture* onDevice(const RendererHandle& renderer, float magnification) override;

private:
    void uploadStalePixels();

    Image image_;
    std::unique_ptr<DeviceTexture> device_;
    PixelBox stale_;
};

}  // namespace engine
