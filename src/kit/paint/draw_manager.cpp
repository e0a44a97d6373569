/*
 * Turns each finger move into dabs, applies them to the canvas in memory, and hands the canvas to
 * the sprite every few strokes. `drawImage` stores the brush, canvas and target first, because the
 * later steps read them back from the base class. `previousPoint_` carries the start of the next
 * stretch from call to call.
 */
#include "kit/paint/draw_manager.h"

#include <cmath>

#include "engine/scene/sprite.h"

using namespace engine;

namespace kit {
namespace {

constexpr int kStrokesPerRefresh = 3;
constexpr float kCopyStripHalfWidth = 5;
// Only a sprite that has shrunk to nothing puts a finger this far away, and the way there is too long to
// walk.
constexpr float kFarthestPoint = 100'000;

// Casting cuts off fractions: a centre of 10.7 with a reach of 5 covers 5 to 15 around pixel 10.
DrawRect dabAround(Vec2 center, Vec2 reach, bool circular) {
    const auto whole = [](float value) { return static_cast<int>(value); };
    return {whole(center.x - reach.x),
            whole(center.x + reach.x),
            whole(center.y - reach.y),
            whole(center.y + reach.y),
            whole(center.x),
            whole(center.y),
            circular};
}

}  // namespace

void DrawManager::drawImage(Sprite* sprite, Vec2 point, const std::string& canvasFile,
                            const std::string& targetFile, DRAWTYPE type, int radius, bool isAuto) {
    if (!sprite) return;
    setIsAuto(isAuto);
    setRadius(radius);
    setDrawType(type);
    setInitImage(getInitImageIcon(canvasFile));
    setDrawImage(getDrawImageIcon(targetFile));

    // The point advances even if the sizes differ and nothing is painted. It is kept in window
    // space and converted with the sprite's present placement.
    const Vec2 previous = std::exchange(previousPoint_, point);
    const bool changed = checkSameSize(*getInitImage(), *getDrawImage(), targetFile) &&
                         paint(sprite->toLocal(previous), sprite->toLocal(point));

    setDrawLockNum(getDrawLockNum() + 1);
    // Calls that change nothing count too, but cannot refresh. If the third call misses the
    // canvas, the counter stays at 3 or more and the next call that changes a pixel refreshes.
    if (changed && getDrawLockNum() >= kStrokesPerRefresh) {
        setDrawLockNum(0);
        sprite->setImage(*getInitImage());
    }
}

bool DrawManager::paint(Vec2 previous, Vec2 current) {
    if (getRadius() <= 0 || std::max(previous.length(), current.length()) > kFarthestPoint) return false;
    decodeDrawImage(previous, current);
    const bool changed = runPass();
    // Dabs left behind would be applied again by the next call, and the blending types would then
    // change their pixels further.
    forgetDabs();
    return changed;
}

bool DrawManager::runPass() {
    switch (getDrawType()) {
        case DRAW_COPY: return drawCopyData();
        case DRAW_COVER: return drawCoverData();
        case DRAW_CLEAR: return drawClearData();
    }
    return false;
}

// A disc at the tip, and a strip across the stroke for every pixel along its longer axis.
void DrawManager::decodeDrawImage(Vec2 previous, Vec2 current) {
    decodePointVector(current);
    if (!getIsAuto()) return;

    const Vec2 way = current - previous;
    const int columns = std::abs(static_cast<int>(way.x)), rows = std::abs(static_cast<int>(way.y));
    // Walking the longer axis puts neighbouring strips at most one pixel apart, so a slanted
    // stroke has no gaps.
    const bool vertical = rows >= columns;
    const float along = vertical ? way.y : way.x, across = vertical ? way.x : way.y;

    decodeLineVector(previous, vertical);
    for (int pixel = 1; pixel <= std::max(columns, rows); ++pixel) {
        const float ahead = std::copysign(static_cast<float>(pixel), along);
        // The loop runs only if the longer axis spans at least one pixel, so `along` is not zero.
        // For a way of (-6, 3), pixel 2 gives ahead -2 and aside 1.
        const float aside = ahead * across / along;
        decodeLineVector(previous + (vertical ? Vec2{aside, ahead} : Vec2{ahead, aside}), vertical);
    }
}

void DrawManager::decodePointVector(Vec2 point) {
    const float radius = getRadius();
    addDab(dabAround(point, {radius, radius}, true));
}

void DrawManager::decodeLineVector(Vec2 point, bool vertical) {
    const float radius = getRadius();
    // A copy strip around 50 covers 45 to 55; its overlap with the next strip just copies the same
    // pixels again. The other types get a strip one pixel thick, since overlaps blend repeatedly:
    // two `DRAW_CLEAR` passes leave 36 percent of the difference, not 60.
    const float halfWidth = getDrawType() == DRAW_COPY ? kCopyStripHalfWidth : 0;
    addDab(dabAround(point, vertical ? Vec2{radius, halfWidth} : Vec2{halfWidth, radius}, false));
}

}  // namespace kit
