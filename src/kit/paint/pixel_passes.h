#pragma once

#include "kit/paint/draw_image_manager.h"

// The three pixel rules. Each pass applies its rule to all dabs and tells whether it wrote a pixel.
namespace kit {

/// Adds the rule of `DRAW_CLEAR` to the painter.
class DrawClearManager : public DrawImageManager {
protected:
    bool drawClearData();
    void drawClearImage(int x, int y);
};

/// Adds the rule of `DRAW_COVER` to the painter.
class DrawCoverManager : public DrawClearManager {
protected:
    bool drawCoverData();
    void drawCoverImage(const DrawRect& dab, int x, int y);
};

/// Adds the rule of `DRAW_COPY` to the painter.
class DrawCopyManager : public DrawCoverManager {
protected:
    bool drawCopyData();
    void drawCopyImage(int x, int y) { canvasPixel(x, y) = targetPixel(x, y); }
};

}  // namespace kit
