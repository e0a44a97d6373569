#pragma once

#include <memory>
#include <string>

#include "engine/core/geometry.h"

namespace engine {

class DeviceTexture;
class Image;
class Renderer;

/// A picture that can be drawn. It needs no display until it is, and may outlive display and director.
class Texture {
public:
    static std::shared_ptr<Texture> fromImage(const Image& image);

    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// In units, whatever resolution is drawn.
    Size size() const { return size_; }
    /// The file as it was asked for; empty for a texture made from an image.
    const std::string& file() const { return file_; }

    /// For the painter: the pixels to draw when one unit covers `magnification` pixels, or null for none.
    virtual const DeviceTexture* onDevice(const std::shared_ptr<Renderer>& renderer, float magnification) = 0;
    /// For the painter, while the picture is hidden: brings to the renderer what it can without waiting, if
    /// the renderer has room in this frame.
    virtual void prepare([[maybe_unused]] const std::shared_ptr<Renderer>& renderer,
                         [[maybe_unused]] float magnification) {}

protected:
    Texture(Size size, std::string file) : size_(size), file_(std::move(file)) {}

private:
    Size size_;
    std::string file_;
};

}  // namespace engine
