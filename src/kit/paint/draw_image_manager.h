#pragma once

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "engine/render/image.h"

namespace kit {

/// How a canvas pixel under the brush changes.
enum DRAWTYPE {
    DRAW_COPY,   ///< it becomes the target's pixel
    DRAW_COVER,  ///< it moves toward the target's, fully at the brush's centre and not at all at its edge
    DRAW_CLEAR,  ///< it keeps 60 percent of its difference from the target's
};

/// One dab of a stroke, in pixels with y up. Both ends of each range belong to it.
struct DrawRect {
    int minX;
    int maxX;
    int minY;
    int maxY;
    int centerX;
    int centerY;
    /// Only the pixels strictly within the brush's radius of the centre count.
    bool circular;
};

/// A picture file and its pixels in memory.
struct DrawImageIcon {
    std::string file;
    engine::Image image;
    /// It was reloaded from its own file, and nobody has asked for it since.
    bool isCleared = false;
};

/// The pixels that the cache holds for a file; loaded on first use.
engine::Image* findOrLoad(std::deque<DrawImageIcon>& cache, const std::string& file);

/// The pixel at a point of a sprite's space, with y up; null outside the picture.
inline engine::Color* pixelAt(engine::Image& image, int x, int y) {
    const int row = image.height() - y;
    return image.contains(x, row) ? &image.at(x, row) : nullptr;
}

/// The painter's state: the canvases with their paint, the targets that paint is taken from, and the brush.
class DrawImageManager {
public:
    /// The canvas of that file with all its paint; loaded on first use.
    engine::Image* getInitImageIcon(const std::string& file);
    /// The target of that file; loaded on first use.
    const engine::Image* getDrawImageIcon(const std::string& file);

    /// Takes all paint off a canvas. A sprite that shows it changes only when it is painted on again.
    void clearDrawImage(const std::string& canvasFile) { drawImageAll(canvasFile, canvasFile); }
    /// Turns a whole canvas into another picture.
    void drawImageAll(const std::string& canvasFile, const std::string& otherFile);
    /// Frees the targets and the cleared canvases, which their files can give again. Not during a stroke.
    void purge();

    engine::Image* getInitImage() const { return canvas_; }
    void setInitImage(engine::Image* canvas) { canvas_ = canvas; }
    const engine::Image* getDrawImage() const { return target_; }
    void setDrawImage(const engine::Image* target) { target_ = target; }
    /// Whether the way between two points of a stroke is painted too.
    bool getIsAuto() const { return isAuto_; }
    void setIsAuto(bool isAuto) { isAuto_ = isAuto; }
    int getRadius() const { return radius_; }
    void setRadius(int radius) { radius_ = radius; }
    DRAWTYPE getDrawType() const { return type_; }
    void setDrawType(DRAWTYPE type) { type_ = type; }
    /// Strokes since the sprite was last refreshed.
    int getDrawLockNum() const { return strokesSinceRefresh_; }
    void setDrawLockNum(int strokes) { strokesSinceRefresh_ = strokes; }

protected:
    void addDab(const DrawRect& dab) { dabs_.push_back(dab); }
    void forgetDabs() { dabs_.clear(); }

    engine::Color& canvasPixel(int x, int y) { return canvas_->at(x, canvas_->height() - y); }
    engine::Color targetPixel(int x, int y) const { return target_->at(x, target_->height() - y); }

    /// Calls `rule(dab, x, y)` for every canvas pixel of every dab, and tells whether there was one.
    template <class Rule>
    bool forEachBrushPixel(Rule rule) {
        bool changed = false;
        for (const DrawRect& dab : dabs_) {
            const int left = std::max(dab.minX, 0), right = std::min(dab.maxX, canvas_->width() - 1);
            const int bottom = std::max(dab.minY, 1), top = std::min(dab.maxY, canvas_->height());
            for (int y = bottom; y <= top; ++y) {
                for (int x = left; x <= right; ++x) {
                    const int dx = x - dab.centerX, dy = y - dab.centerY;
                    if (dab.circular && dx * dx + dy * dy >= radius_ * radius_) continue;
                    rule(dab, x, y);
                    changed = true;
                }
            }
        }
        return changed;
    }

private:
    std::vector<DrawRect> dabs_;
    // Deques, because their elements stay where they are.
    std::deque<DrawImageIcon> canvases_;
    std::deque<DrawImageIcon> targets_;
    engine::Image* canvas_ = nullptr;
    const engine::Image* target_ = nullptr;
    bool isAuto_ = false;
    int radius_ = 0;
    DRAWTYPE type_ = DRAW_COPY;
    int strokesSinceRefresh_ = 0;
};

/// Whether a canvas and a target can be laid over each other. If not, that is logged.
bool checkSameSize(const engine::Image& canvas, const engine::Image& target, const std::string& targetFile);

}  // namespace kit
