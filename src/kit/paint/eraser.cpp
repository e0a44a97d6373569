/*
 * Cuts transparent discs into pictures kept in memory, one for each file, and shows the result on
 * the touched sprite. A click first finds the sprite's file, from the sprite itself or from the
 * noted origins, then edits the kept pixels and hands the picture over. Sprites made from the same
 * file therefore share their holes.
 */
#include "kit/paint/eraser.h"

using namespace engine;

namespace kit {

void EatManager::onClick(const Touch& touch, int radius, Sprite* sprite) {
    addEatSprtie(sprite);
    if (!picture_ || picture_->isEmpty()) return;

    const Vec2 center = sprite->toLocal(touch.location);
    const float reach = radius;
    const float width = picture_->width(), height = picture_->height();
    const int left = std::clamp(center.x - reach, 0.f, width);
    const int bottom = std::clamp(center.y - reach, 0.f, height);
    for (int x = left; x <= std::min(center.x + reach, width); ++x) {
        for (int y = bottom; y <= std::min(center.y + reach, height); ++y) {
            // The edge itself is left out: with a reach of 3, an offset of (2, 2) gives 8 < 9 and
            // is erased, while (3, 0) gives 9 and stays.
            const float dx = x - center.x, dy = y - center.y;
            if (dx * dx + dy * dy < reach * reach) onChangeRGB(x, y);
        }
    }
    sprite->setImage(*picture_);
}

void EatManager::onChangeRGB(int x, int y) {
    if (Color* pixel = picture_ ? pixelAt(*picture_, x, y) : nullptr) *pixel = kTransparent;
}

void EatManager::addEatSprtie(Sprite* sprite) {
    picture_ = nullptr;
    if (!sprite) return;

    const auto isThisSprite = [sprite](const Origin& origin) { return origin.sprite == sprite; };
    if (const std::string file = sprite->picture(); !file.empty()) {
        // Drops this sprite's older note, so that the search below can't find a file it showed
        // before, and notes whose sprite is gone.
        std::erase_if(origins_, [&](const Origin& origin) { return !origin.sprite || isThisSprite(origin); });
        origins_.push_back({sprite, file});
    }
    const auto origin = std::ranges::find_if(origins_, isThisSprite);
    if (origin != origins_.end()) addEatImage(origin->file);
}

void EatManager::clearDrawImage(const std::string& file) {
    const auto found = std::ranges::find(pictures_, file, &DrawImageIcon::file);
    if (found != pictures_.end()) found->image = Image::load(file);
}

}  // namespace kit
