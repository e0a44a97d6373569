/*
 * Opens SDL's accelerated renderer for a window, throwing if SDL gives none, and counts the pixels
 * uploaded since `beginFrame` so that loading can be put off.
 */
#include "engine/render/renderer.h"

#include <SDL_render.h>

#include <stdexcept>
#include <string>

#include "engine/render/fast_lane.h"
#include "engine/render/texture_atlas.h"

namespace engine {

Renderer::Renderer(SDL_Window* window, bool synchronised)
    : handle_(nullptr, SDL_DestroyRenderer), atlas_(std::make_unique<TextureAtlas>()) {
    FastLane::prepare();
    // SDL's own software renderer will not do: it cannot blend premultiplied colours.
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (synchronised ? SDL_RENDERER_PRESENTVSYNC : 0);
    handle_.reset(SDL_CreateRenderer(window, -1, flags));
    if (!handle_) throw std::runtime_error(std::string("cannot draw with OpenGL: ") + SDL_GetError());
    fastLane_ = FastLane::open(handle());
}

// Defined here, where the types that the header only declares are complete. Members go in reverse
// order: the atlas, the fast lane, then SDL's renderer.
Renderer::~Renderer() = default;

void Renderer::beginFrame() {
    uploadedPixels_ = 0;
}

bool Renderer::hasUploadedMuch() const {
    constexpr long kPixelsPerFrame = 500'000;
    return uploadedPixels_ > kPixelsPerFrame;
}

}  // namespace engine
