/*
 * Recolours a connected area of one colour in a loaded picture and shows it on a sprite. A fill
 * takes its seed colour from the pixel under the finger, then spreads from neighbour to neighbour.
 * The steps depend on each other: `onClickColor` sets the seed that `decodeDrawImage` replaces,
 * and `drawImageEnd` comes last because the marks stop pixels from being filled twice.
 */
#include "kit/paint/flood_fill.h"

#include "kit/paint/draw_image_manager.h"

using namespace engine;

namespace kit {
namespace {

constexpr std::uint8_t kOpaque = 255;
/// Marks a pixel as filled, so that a fill ends even when it replaces a colour with itself.
constexpr std::uint8_t kFilled = 254;
constexpr float kCircleReach = 10;

/// A point on the frontier of a fill.
struct DRAWCOLOR {
    int x;
    int y;
};

DRAWCOLOR pixelOf(Vec2 point) {
    // A sprite that has shrunk to nothing puts a finger further away than an int can count.
    constexpr float kFarthest = 100'000;
    return {static_cast<int>(std::clamp(point.x, -kFarthest, kFarthest)),
            static_cast<int>(std::clamp(point.y, -kFarthest, kFarthest))};
}

Color withAlpha(Color color, std::uint8_t alpha) {
    color.alpha = alpha;
    return color;
}

}  // namespace

void ColorManager::addColorImage(Sprite* sprite, const std::string& file) {
    picture_ = Image::load(file);
    sprite_ = sprite;
}

void ColorManager::drawColor(Vec2 point, Color color) {
    if (sprite_ && fillFrom(sprite_->toLocal(point), color)) showFill();
}

void ColorManager::drawCircleColor(Vec2 point, Color color) {
    if (!sprite_ || picture_.isEmpty()) return;
    // Each probe takes its own seed, so neighbouring areas of different colours are all filled.
    // From (50, 50) the others start at (40, 50), (50, 60), (60, 50) and (50, 40). One that lands
    // in an area just filled does not fill it again, since marked pixels don't match an opaque
    // seed.
    for (Vec2 side : {Vec2{0, 0}, {-1, 0}, {0, 1}, {1, 0}, {0, -1}}) {
        fillFrom(sprite_->toLocal(point) + side * kCircleReach, color);
    }
    showFill();
}

bool ColorManager::fillFrom(Vec2 start, Color color) {
    const auto [x, y] = pixelOf(start);
    if (!onClickColor(x, y)) return false;
    decodeDrawImage(start, color);
    return true;
}

void ColorManager::showFill() {
    sprite_->setImage(picture_);
    drawImageEnd();
}

bool ColorManager::onClickColor(int x, int y) {
    const Color* pixel = pixelAt(picture_, x, y);
    // Alpha is evened out first, so black of any transparency counts as outline.
    if (!pixel || withAlpha(*pixel, kOpaque) == kBlack) return false;
    seed_ = withAlpha(*pixel, kOpaque);
    return true;
}

void ColorManager::decodeDrawImage(Vec2 start, Color color) {
    std::vector<DRAWCOLOR> frontier, next;
    for (Vec2 side : {Vec2{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) frontier.push_back(pixelOf(start + side));
    // Works in waves with two lists instead of recursion, so a large area can't exhaust the stack.
    // A pixel may be queued several times, but only its first visit colours it and queues its
    // neighbours, which is why the loop ends.
    while (!frontier.empty()) {
        for (const auto [x, y] : frontier) {
            if (drawImage(x, y, color))
                next.insert(next.end(), {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}});
        }
        frontier.swap(next);
        next.clear();
    }
}

bool ColorManager::drawImage(int x, int y, Color color) {
    Color* pixel = pixelAt(picture_, x, y);
    // The seed is opaque, so a half-transparent pixel of the same colour stops the spread just as
    // another colour does.
    if (!pixel || *pixel != seed_) return false;
    *pixel = withAlpha(color, kFilled);
    return true;
}

void ColorManager::drawImageEnd() {
    for (Color& pixel : picture_.pixels()) {
        if (pixel.alpha == kFilled) pixel.alpha = kOpaque;
    }
}

}  // namespace kit
