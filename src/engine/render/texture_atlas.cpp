#include "engine/render/texture_atlas.h"

#include <SDL_render.h>
#include <SDL_video.h>

#include <algorithm>
#include <bit>

namespace engine {
namespace {

/// Pictures are drawn at about the window's resolution, so pages grow with it, to hold about as many. A page
/// counts whole against memory as soon as it is opened, and one of 512 is 1 MiB. The window's own size
/// counts: while a snapshot is drawn, the renderer's output is the snapshot's target.
int pageSideFor(const Renderer& renderer) {
    constexpr int kSmallest = 512, kLargest = 1024;
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(SDL_RenderGetWindow(renderer.handle()), &width, &height);
    return std::clamp(static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(height, 1)) / 2)),
                      kSmallest, kLargest);
}

}  // namespace

std::optional<TextureAtlas::Place> TextureAtlas::take(const RendererHandle& renderer, int width, int height) {
    const int boxWidth = width + 2 * kEdge, boxHeight = height + 2 * kEdge;
    const auto inside = [](const PixelBox& box) {
        return PixelBox{box.left + kEdge, box.top + kEdge, box.right - kEdge, box.bottom - kEdge};
    };
    const auto placeOn = [&](const std::shared_ptr<AtlasPage>& page) -> std::optional<Place> {
        // With its edges, at most a quarter of a page.
        if (boxWidth > page->side / 2 || boxHeight > page->side / 2) return std::nullopt;
        const auto box = page->packer.take(boxWidth, boxHeight);
        if (!box) return std::nullopt;
        latest_ = page;
        return Place{page, inside(*box)};
    };

    if (const auto latest = latest_.lock()) {
        if (auto place = placeOn(latest)) return place;
    }
    for (const auto& page : pages_) {
        if (auto place = placeOn(page)) return place;
    }
    const int side = pageSideFor(*renderer);
    if (boxWidth > side / 2 || boxHeight > side / 2) return std::nullopt;
    return placeOn(pages_.emplace_back(std::make_shared<AtlasPage>(renderer, side)));
}

void TextureAtlas::giveBack(const Place& place) {
    const PixelBox& box = place.box;
    place.page->packer.giveBack({box.left - kEdge, box.top - kEdge, box.right + kEdge, box.bottom + kEdge});
    if (place.page->packer.isEmpty()) std::erase(pages_, place.page);
}

}  // namespace engine
