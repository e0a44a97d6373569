#include "engine/render/device_texture.h"

#include <SDL_render.h>

#include "engine/core/color.h"
#include "engine/core/log.h"

namespace engine {

DeviceTexture::DeviceTexture(const RendererHandle& renderer, int width, int height, Use use)
    : renderer_(renderer),
      handle_(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                use == Use::Target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC,
                                width, height)),
      width_(width) {
    if (!handle_) logWarning("cannot make a texture of %d x %d: %s", width, height, SDL_GetError());
    SDL_SetTextureScaleMode(handle_, SDL_ScaleModeLinear);
}

DeviceTexture::~DeviceTexture() {
    if (handle_ && !renderer_.expired()) SDL_DestroyTexture(handle_);
}

void DeviceTexture::writeRows(int firstRow, int rowCount, const Color* pixels) {
    const SDL_Rect rows{0, firstRow, width_, rowCount};
    SDL_UpdateTexture(handle_, &rows, pixels, width_ * int{sizeof(Color)});
}

}  // namespace engine
