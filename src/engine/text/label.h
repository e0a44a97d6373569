#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace engine {

class TextLayout;
class TextTiles;

enum class Align { Start, Center, End };

struct TextStyle {
    std::string fontName = "Quicksand";
    float fontSize = 24;
    Color color{0x5b, 0x3a, 0x36};
    /// Start is the left, or the right for text that runs right to left.
    Align horizontal = Align::Start;
    /// Start is the top.
    Align vertical = Align::Center;
    Color outlineColor = kWhite;
    float outlineWidth = 0;
};

/// Text in any script. It anchors at its centre. Bytes that are not UTF-8 show as replacement characters.
class Label final : public Node {
public:
    explicit Label(std::string text = {}, TextStyle style = {});
    ~Label() override;

    /// The language of all text, as a tag such as "ja"; it picks glyph forms and line breaks.
    static void setLanguage(const std::string& tag);
    /// The same text, with invisible joiners that keep its lines from breaking anywhere but after `breaker`,
    /// such as the slashes of a path. A mark stays with its letter.
    static std::string breakingOnlyAfter(std::string_view text, char breaker);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    /// Shows `beginning`, the start of `whole`, where it will stand once all of `whole` is shown, so that
    /// typing neither rewraps nor resizes what is there. `text()` is the beginning.
    void setTypedText(std::string beginning, const std::string& whole);

    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style);

    /// Without an area the label takes the size of its text. With a width it wraps; with a height as well it
    /// has exactly that size, and the letters shrink if the text would not fit.
    Size area() const { return area_; }
    void setArea(Size area);

    /// The size of the text as it is laid out.
    Size textSize() const;
    /// The font size that is used once the text fits its area.
    float fittedFontSize() const;
    int missingGlyphCount() const;

private:
    void draw(Painter& painter, const DrawState& state) override;
    const TextLayout& layout() const;
    void forgetLayout();

    std::string text_;
    std::string whole_;
    TextStyle style_;
    Size area_;
    // Made when first needed, so a label of a fixed size that is never drawn needs no fonts.
    mutable std::unique_ptr<TextLayout> layout_;
    std::unique_ptr<TextTiles> tiles_;
};

}  // namespace engine
