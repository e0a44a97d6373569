#include "engine/render/device_texture.h"

#include <SDL_render.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/fast_lane.h"
#include "engine/render/image.h"
#include "engine/render/prepared_picture.h"
#include "engine/render/texture_atlas.h"

namespace engine {
namespace {

/// What filtering reads past the sides of a picture must look as its own edges do.
Image withEdgesRepeated(const Image& picture) {
    constexpr int edge = TextureAtlas::kEdge;
    const int width = picture.width(), height = picture.height();
    Image framed(width + 2 * edge, height + 2 * edge);
    for (int y = -edge; y < height + edge; ++y) {
        const int row = std::clamp(y, 0, height - 1);
        for (int x = -edge; x < width + edge; ++x)
            framed.at(x + edge, y + edge) = picture.at(std::clamp(x, 0, width - 1), row);
    }
    return framed;
}

}  // namespace

// With the fast lane, SDL holds a texture at one pixel and the lane stores the real one, which spares the
// rasteriser a second allocation of the whole size, and the time to clear it.
DeviceTexture::DeviceTexture(const RendererHandle& renderer, int width, int height, Use use)
    : renderer_(renderer), width_(width), height_(height), storedByLane_(renderer->fastLane() != nullptr) {
    if (use == Use::SharedPicture) {
        if (auto place = renderer->atlas().take(renderer, width, height)) {
            page_ = std::move(place->page);
            place_ = place->box;
            constexpr auto side = static_cast<float>(AtlasPage::kSide);
            frame = {{static_cast<float>(place_.left) / side, 1 - static_cast<float>(place_.bottom) / side},
                     {static_cast<float>(width) / side, static_cast<float>(height) / side}};
            return;
        }
    }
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
    if (page_) {
        if (const auto renderer = renderer_.lock()) renderer->atlas().giveBack({page_, place_});
        return;
    }
    if (handle_ && !renderer_.expired()) SDL_DestroyTexture(handle_);
}

SDL_Texture* DeviceTexture::handle() const {
    return page_ ? page_->texture().handle() : handle_;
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
    if (page_ && !picture.pixels.isEmpty()) {
        constexpr int edge = TextureAtlas::kEdge;
        page_->texture().write(place_.left - edge, place_.top - edge, withEdgesRepeated(picture.pixels));
    } else {
        write(0, 0, picture.pixels);
    }
    cover = picture.cover;
    opaque = picture.opaque;
    solid = picture.solid;
    plainColor = picture.plainColor;
}

void DeviceTexture::write(const PixelBox& area, const Color* pixels) {
    if (page_) {
        const PixelBox onPage{area.left + place_.left, area.top + place_.top, area.right + place_.left,
                              area.bottom + place_.top};
        page_->texture().write(onPage, pixels);
        return;
    }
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
