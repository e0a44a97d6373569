/*
 * Keeps a label's text, style and area, sizes the node from them and hands the shown text to the
 * tiles when drawn. The layout is made from whole_, while text_ only says how much of it is
 * visible. Each change that affects the layout goes through forgetLayout(), which drops layout and
 * tiles and sets the size again; layout() then builds a new one on demand.
 */
#include "engine/text/label.h"

#include <glib.h>

#include <utility>

#include "engine/text/fonts.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_tiles.h"

namespace engine {

Label::Label(std::string text, TextStyle style)
    : text_(std::move(text)), whole_(text_), style_(std::move(style)), tiles_(std::make_unique<TextTiles>()) {
    setAnchor({0.5f, 0.5f});
    forgetLayout();
}

Label::~Label() = default;

void Label::setLanguage(const std::string& tag) {
    setTextLanguage(tag);
}

void Label::setText(std::string text) {
    setTypedText(text, text);
}

void Label::setTypedText(std::string beginning, const std::string& whole) {
    // While only the beginning grows, layout and tiles survive, so a typed letter costs no new
    // line breaking.
    if (whole != whole_) {
        whole_ = whole;
        forgetLayout();
    }
    text_ = std::move(beginning);
}

void Label::setStyle(TextStyle style) {
    style_ = std::move(style);
    forgetLayout();
}

void Label::setArea(Size area) {
    area_ = area;
    forgetLayout();
}

Size Label::textSize() const {
    return whole_.empty() ? Size{} : layout().textSize();
}

float Label::fittedFontSize() const {
    return layout().fontSize();
}

int Label::missingGlyphCount() const {
    return layout().missingGlyphCount();
}

const TextLayout& Label::layout() const {
    if (!layout_) layout_ = std::make_unique<TextLayout>(whole_, style_, area_);
    return *layout_;
}

void Label::forgetLayout() {
    layout_.reset();
    tiles_->clear();
    if (area_.width <= 0) {
        setSize(textSize());
    } else {
        setSize({area_.width, area_.height > 0 ? area_.height : textSize().height});
    }
}

void Label::draw(Painter& painter, const DrawState& state) {
    if (text_.empty() || state.alpha <= 0) return;
    // Flips y, since the layout counts down from the top: in a label 40 high, layout y 10 lands at
    // 30.
    const Transform fromTopLeft{{1, 0}, {0, -1}, {0, size().height}};
    tiles_->draw(painter, layout(), text_, state.toWindow * fromTopLeft, color(), state.alpha);
}

std::string Label::breakingOnlyAfter(std::string_view text, char breaker) {
    // The word joiner, U+2060.
    constexpr std::string_view kJoiner = "\u2060";
    std::string joined;
    const char* end = text.data() + text.size();
    for (const char* at = text.data(); at < end;) {
        const char* next = g_utf8_find_next_char(at, end);
        // GLib gives null once the end is reached, so the last character needs this.
        if (!next) next = end;
        const bool isMark = g_unichar_ismark(g_utf8_get_char_validated(at, next - at));
        // Joiners go before a character, so "ab/c" gets one before "b" and one before the slash,
        // but none before "c". Only one byte is compared, so the breaker must be ASCII.
        if (at != text.data() && at[-1] != breaker && !isMark) joined += kJoiner;
        joined.append(at, next);
        at = next;
    }
    return joined;
}

}  // namespace engine
