/*
 * Mixes the target's pixels into the canvas under the brush, by a fixed share, by distance from
 * the dab's centre, or as a plain copy. Each pass hands its rule to `forEachBrushPixel` and
 * returns that call's result.
 */
#include "kit/paint/pixel_passes.h"

#include <cmath>

using namespace engine;

namespace kit {
namespace {

// The two shares add up to 1, so channels stay within a byte. Repeated dabs leave the canvas 0.6,
// 0.36, then 0.216 of its own colour.
constexpr float kClearKeeps = 0.6f;
constexpr float kClearTakes = 0.4f;

void blend(Color& canvas, float keep, Color target, float take) {
    const auto blended = [=](std::uint8_t own, std::uint8_t other) {
        return static_cast<std::uint8_t>(keep * own + take * other);
    };
    canvas = {blended(canvas.red, target.red), blended(canvas.green, target.green),
              blended(canvas.blue, target.blue), blended(canvas.alpha, target.alpha)};
}

}  // namespace

bool DrawClearManager::drawClearData() {
    return forEachBrushPixel([this](const DrawRect&, int x, int y) { drawClearImage(x, y); });
}

void DrawClearManager::drawClearImage(int x, int y) {
    blend(canvasPixel(x, y), kClearKeeps, targetPixel(x, y), kClearTakes);
}

bool DrawCoverManager::drawCoverData() {
    return forEachBrushPixel([this](const DrawRect& dab, int x, int y) { drawCoverImage(dab, x, y); });
}

void DrawCoverManager::drawCoverImage(const DrawRect& dab, int x, int y) {
    const int dx = x - dab.centerX, dy = y - dab.centerY;
    const int distance = static_cast<int>(std::sqrt(dx * dx + dy * dy));
    // Fades from 1 at the centre to 0 at the radius: with radius 20 and distance 5 the weight is
    // 0.75, so canvas 100 and target 200 give 175. The cast keeps the division from being one of
    // integers.
    const float weight = std::clamp(static_cast<float>(getRadius() - distance) / getRadius(), 0.0f, 1.0f);
    blend(canvasPixel(x, y), 1 - weight, targetPixel(x, y), weight);
}

bool DrawCopyManager::drawCopyData() {
    return forEachBrushPixel([this](const DrawRect&, int x, int y) { drawCopyImage(x, y); });
}

}  // namespace kit
