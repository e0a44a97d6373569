#pragma once

#include <memory>
#include <string>

#include "engine/render/image.h"
#include "engine/text/fonts.h"
#include "engine/text/label.h"

namespace engine {

/// A text shaped, broken into lines and fitted into an area. Its own space has y pointing down from the
/// top-left corner of that area.
class TextLayout final {
public:
    /// A width or height of 0 leaves that side free.
    TextLayout(const std::string& text, const TextStyle& style, Size area);

    Size textSize() const { return textSize_; }
    float fontSize() const { return fontSize_; }
    int missingGlyphCount() const;
    /// Around everything that gets colour, the outline included.
    const Rect& inkBox() const { return inkBox_; }

    /// Draws the letters of `beginning` at `scale` pixels per unit, and gives the pixels in `pixelBox`.
    Image rasterise(const std::string& beginning, float scale, const Rect& pixelBox) const;

private:
    void setFontSize(float size);
    bool fits(Size area) const;
    void shrinkToFit(Size area);
    void measureInk();

    std::unique_ptr<PangoLayout, void (*)(void*)> layout_;
    TextStyle style_;
    float lineHeight_;
    float fontSize_ = 0;
    Size textSize_;
    float top_ = 0;
    Rect inkBox_;
};

}  // namespace engine
