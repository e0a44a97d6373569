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

    int byteCount() const;
    /// How much of the text `rasterise` shows when it begins with this.
    static int bytesShown(const std::string& beginning);
    /// Draws the letters in the first `shownBytes` of the text at `scale` pixels per unit, and gives the
    /// pixels in `pixelBox`.
    Image rasterise(int shownBytes, float scale, const Rect& pixelBox) const;
    /// The same for a part of the box only, with the very pixels that it has in the whole.
    Image rasterise(int shownBytes, float scale, const Rect& pixelBox, const PixelBox& part) const;
    /// Around the ink of the letters that start in this range of bytes, the outline included.
    Rect inkOfLetters(int fromByte, int toByte) const;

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
