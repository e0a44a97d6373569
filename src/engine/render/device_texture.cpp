#include "engine/render/device_texture.h"

#include <SDL_render.h>

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/fast_lane.h"
#include "engine/render/image.h"
#include "engine/render/prepared_picture.h"
#include "engine/render/texture_atlas.h"

namespace engine {
// With the fast lane, SDL holds a texture at one pixel and the lane stores the real one, which spares the
// rasteriser a second allocation of the whole size, and the time to clear it.
DeviceTexture::DeviceTexture(const RendererHandle& renderer, int width, int height, Use use)
    : renderer_(renderer), width_(width), height_(height), storedByLane_(renderer->fastLane() != nullptr) {
    if (use == Use::SharedPicture) {
        if (auto place = renderer->atlas().take(renderer, width, height)) {
            page_ = std::move(place->page);
            place_ = place->box;
            const auto side = static_cast<float>(page_->side);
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
    return page_ ? page_->texture.handle() : handle_;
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
    if (page_) {
        writeOnPage(area, pixels);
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

// Filtering reads a pixel past each side of a picture, which on a page belongs to the room around it. So a
// write that reaches a side writes a copy of its edge there too.
void DeviceTexture::writeOnPage(const PixelBox& area, const Color* pixels) {
    if (area.isEmpty()) return;
    constexpr int edge = TextureAtlas::kEdge;
    const PixelBox grown{area.left == 0 ? -edge : area.left, area.top == 0 ? -edge : area.top,
                         area.right == width_ ? width_ + edge : area.right,
                         area.bottom == height_ ? height_ + edge : area.bottom};
    const auto onPage = [&](const PixelBox& box) {
        return PixelBox{box.left + place_.left, box.top + place_.top, box.right + place_.left,
                        box.bottom + place_.top};
    };
    if (grown == area) {
        page_->texture.write(onPage(area), pixels);
        return;
    }

    const int width = area.right - area.left;
    std::vector<Color> framed;
    framed.reserve(static_cast<std::size_t>((grown.right - grown.left) * (grown.bottom - grown.top)));
    for (int y = grown.top; y < grown.bottom; ++y) {
        const Color* row = pixels + (std::clamp(y, area.top, area.bottom - 1) - area.top) * width;
        for (int x = grown.left; x < grown.right; ++x)
            framed.push_back(row[std::clamp(x, area.left, area.right - 1) - area.left]);
    }
    page_->texture.write(onPage(grown), framed.data());
}

}  // namespace engine
