#pragma once

#include <memory>

#include "engine/core/geometry.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct Color;

using RendererHandle = std::shared_ptr<SDL_Renderer>;

/// Premultiplied pixels in a renderer's memory. It may outlive the renderer, which then takes them along.
class DeviceTexture final {
public:
    enum class Use { Picture, Target };

    DeviceTexture(const RendererHandle& renderer, int width, int height, Use use = Use::Picture);
    ~DeviceTexture();
    DeviceTexture(const DeviceTexture&) = delete;
    DeviceTexture& operator=(const DeviceTexture&) = delete;

    bool belongsTo(const RendererHandle& renderer) const { return renderer_.lock() == renderer; }
    SDL_Texture* handle() const { return handle_; }
    void writeRows(int firstRow, int rowCount, const Color* pixels);

    /// The part of the whole picture that it covers, in shares from the bottom left.
    Rect cover{{0, 0}, {1, 1}};
    bool opaque = false;

private:
    std::weak_ptr<SDL_Renderer> renderer_;
    SDL_Texture* handle_;
    int width_;
};

}  // namespace engine
