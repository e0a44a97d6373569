#include "engine/render/texture_atlas.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kLargestSharedSide = AtlasPage::kColumnWidth - 2 * TextureAtlas::kEdge;

template <std::size_t... column>
std::array<ShelfPacker, sizeof...(column)> columnsOf(std::index_sequence<column...>) {
    return {(static_cast<void>(column), ShelfPacker(AtlasPage::kColumnWidth, AtlasPage::kSide))...};
}

}  // namespace

AtlasPage::AtlasPage(const RendererHandle& renderer)
    : texture_(renderer, kSide, kSide),
      columns_(columnsOf(std::make_index_sequence<kSide / kColumnWidth>())) {}

// A row that is open already is better than a new one in any column.
std::optional<PixelBox> AtlasPage::take(int width, int height) {
    for (const bool onAnOpenRow : {true, false}) {
        for (std::size_t column = 0; column < columns_.size(); ++column) {
            ShelfPacker& packer = columns_[column];
            const auto box = onAnOpenRow ? packer.takeOnARow(width, height) : packer.take(width, height);
            if (!box) continue;
            const int left = static_cast<int>(column) * kColumnWidth;
            return PixelBox{box->left + left, box->top, box->right + left, box->bottom};
        }
    }
    return std::nullopt;
}

void AtlasPage::giveBack(const PixelBox& box) {
    const int column = box.left / kColumnWidth, left = column * kColumnWidth;
    columns_[static_cast<std::size_t>(column)].giveBack(
        {box.left - left, box.top, box.right - left, box.bottom});
}

bool AtlasPage::isEmpty() const {
    return std::ranges::all_of(columns_, &ShelfPacker::isEmpty);
}

std::optional<TextureAtlas::Place> TextureAtlas::take(const RendererHandle& renderer, int width, int height) {
    if (width > kLargestSharedSide || height > kLargestSharedSide) return std::nullopt;
    const int boxWidth = width + 2 * kEdge, boxHeight = height + 2 * kEdge;
    const auto inside = [](const PixelBox& box) {
        return PixelBox{box.left + kEdge, box.top + kEdge, box.right - kEdge, box.bottom - kEdge};
    };
    for (const auto& page : pages_) {
        if (auto box = page->take(boxWidth, boxHeight)) return Place{page, inside(*box)};
    }
    const auto& page = pages_.emplace_back(std::make_shared<AtlasPage>(renderer));
    return Place{page, inside(*page->take(boxWidth, boxHeight))};
}

void TextureAtlas::giveBack(const Place& place) {
    const PixelBox& box = place.box;
    place.page->giveBack({box.left - kEdge, box.top - kEdge, box.right + kEdge, box.bottom + kEdge});
    if (place.page->isEmpty()) std::erase(pages_, place.page);
}

}  // namespace engine
