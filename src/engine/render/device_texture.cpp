#include "engine/render/device_texture.h"

#include <SDL_render.h>

#include "engine/core/log.h"
#include "engine/render/fast_lane.h"
#include "engine/render/image.h"
#include "engine/render/prepared_picture.h"

namespace engine {

// With the fast lane, SDL holds a texture at one pixel and the lane stores the real one, which spares the
// rasteriser a second allocation of the whole size, and the time to clear it.
DeviceTexture::DeviceTexture(const RendererHandle& renderer, int width, int height, Use use)
    : renderer_(renderer), width_(width), height_(height), storedByLane_(renderer->fastLane() != nullptr) {
    const int access = use == Use::Target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
    handle_ = SDL_CreateTexture(renderer->handle(), SDL_PIXELFORMAT_BGRA32, access, storedByLane_ ? 1 : width,
                                storedByLane_ ? 1 : height);
    if (!handle_) logWarning("cannot make a texture of %d x %d: %s", width, height, SDL_GetError());
    SDL_SetTextureScaleMode(handle_, SDL_ScaleModeLinear);

    // Making a texture switches texturing off without SDL noticing. Binding and unbinding it sets SDL right.
    if (SDL_GL_BindTexture(handle_, nullptr, nullptr) != 0) return;
    if (FastLane* lane = renderer->fastLane()) lane->storeBoundTextureAsBgra(width, height);
    SDL_GL_UnbindTexture(handle_);
}

DeviceTexture::~DeviceTexture() {
    if (handle_ && !renderer_.expired()) SDL_DestroyTexture(handle_);
}

// SDL takes the size of a target from its own texture, so that of a stand-in is put right.
void DeviceTexture::aim(const RendererHandle& renderer, const DeviceTexture* target) {
    SDL_SetRenderTarget(renderer->handle(), target ? target->handle_ : nullptr);
    if (!target) return;
    const SDL_Rect whole{0, 0, target->width_, target->height_};
    SDL_RenderSetViewport(renderer->handle(), &whole);
}

void DeviceTexture::write(int left, int top, const Image& pixels) {
    write({left, top, left + pixels.width(), top + pixels.height()}, pixels.pixels().data());
}

void DeviceTexture::show(const PreparedPicture& picture) {
    write(0, 0, picture.pixels);
    cover = picture.cover;
    opaque = picture.opaque;
    solid = picture.solid;
    plainColor = picture.plainColor;
}

void DeviceTexture::write(const PixelBox& area, const Color* pixels) {
    const auto renderer = renderer_.lock();
    const SDL_Rect box{area.left, area.top, area.right - area.left, area.bottom - area.top};
    if (!storedByLane_) {
        SDL_UpdateTexture(handle_, &box, pixels, box.w * int{sizeof(Color)});
    } else if (SDL_GL_BindTexture(handle_, nullptr, nullptr) == 0) {
        renderer->fastLane()->writeBoundTexture(box.x, box.y, box.w, box.h, pixels);
        SDL_GL_UnbindTexture(handle_);
    }
    renderer->countUpload(box.w * box.h);
}

}  // namespace engine
