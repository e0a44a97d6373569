/*
 * Shapes text with Pango, fits it into an area and paints it with Cairo. The constructor sets up
 * text, width and wrapping, then setFontSize() applies size and attributes and measures; in a box,
 * shrinkToFit() repeats that at smaller sizes. Once size and top_ are final, measureInk() records
 * what can get colour. rasterise() traces glyph outlines through traceLines() and traceRun(),
 * paints them and copies the pixels out with toImage(). Byte offsets refer to the repaired UTF-8
 * that Pango holds, not to the caller's string.
 */
#include "engine/text/text_layout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/text_parsing.h"
#include "engine/render/premultiplied.h"

namespace engine {
namespace {

// In font sizes. The fonts' own line heights differ so much that boxes would fit in one script only.
constexpr float kLineHeight = 1.25f;
constexpr float kTallLineHeight = 1.5f;

/// In characters; anything longer between two spaces is a phrase.
constexpr long kLongestWord = 9;

/// In bytes. Pango's time grows with the square of the number of words that are kept whole.
constexpr std::size_t kLongestTextOfWholeWords = 2000;

constexpr float kSmallestFontSize = 6;
constexpr float kShrinkFactor = 0.94f;

float fromPango(int length) {
    return static_cast<float>(length) / PANGO_SCALE;
}

std::string validUtf8(const std::string& text) {
    // A stray byte becomes U+FFFD, which takes three bytes, so the result can be longer than the
    // input.
    const std::unique_ptr<char, void (*)(void*)> valid(g_utf8_make_valid(text.data(), std::ssize(text)),
                                                       g_free);
    return valid.get();
}

// The text must be valid UTF-8, because these GLib calls do not check it; the callers pass what
// Pango holds.
bool usesScript(std::string_view text, GUnicodeScript one, GUnicodeScript other) {
    for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
        const GUnicodeScript script = g_unichar_get_script(g_utf8_get_char(at));
        if (script == one || script == other) return true;
    }
    return false;
}

// Korean, and Japanese for children, have spaces between their words, but Pango breaks after any syllable.
void keepWordsWhole(std::string_view text, PangoAttrList* attributes) {
    if (text.size() > kLongestTextOfWholeWords) return;
    // Hiragana is the test for Japanese, so text in Kanji or Katakana alone keeps Pango's own
    // breaks.
    if (!usesScript(text, G_UNICODE_SCRIPT_HANGUL, G_UNICODE_SCRIPT_HIRAGANA)) return;
    const std::vector<std::string_view> words = split(text, " ");
    if (words.size() == 1) return;
    for (const std::string_view word : words) {
        if (g_utf8_strlen(word.data(), std::ssize(word)) > kLongestWord || word.find('\n') != word.npos)
            continue;
        PangoAttribute* unbroken = pango_attr_allow_breaks_new(false);
        // The views must point into `text`, since their distance from its start is the byte range.
        // Two words of two and three Hangul syllables, at three bytes each, cover 0 to 6 and 7 to
        // 16.
        unbroken->start_index = static_cast<guint>(word.data() - text.data());
        unbroken->end_index = unbroken->start_index + static_cast<guint>(word.size());
        // The list takes ownership of the attribute, so it is not freed here.
        pango_attr_list_insert(attributes, unbroken);
    }
}

// Pango swaps left and right by itself for a paragraph that runs right to left.
PangoAlignment toPango(Align align) {
    if (align == Align::Center) return PANGO_ALIGN_CENTER;
    return align == Align::Start ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT;
}

float shareOfSpareRoomBefore(Align align) {
    if (align == Align::Center) return 0.5f;
    return align == Align::Start ? 0 : 1;
}

void setSource(cairo_t* cairo, Color color) {
    // Cairo wants straight channels from 0 to 1 and multiplies by alpha itself.
    cairo_set_source_rgba(cairo, color.red / 255.0, color.green / 255.0, color.blue / 255.0,
                          color.alpha / 255.0);
}

// Glyphs that are not shown yet keep their room, so the others stand where they will stay.
void traceRun(cairo_t* cairo, const PangoLayoutRun& run, int shownBytes) {
    // The run belongs to the layout, which is drawn again later with other counts, so glyphs are
    // blanked in a copy.
    PangoGlyphString* glyphs = pango_glyph_string_copy(run.glyphs);
    for (int i = 0; i < glyphs->num_glyphs; ++i) {
        // Clusters count bytes from the start of their run. In a run at byte 6, a cluster at 3
        // starts at byte 9 and shows once shownBytes is 10. Only the first byte counts, so a
        // ligature appears whole.
        if (run.item->offset + glyphs->log_clusters[i] >= shownBytes)
            glyphs->glyphs[i].glyph = PANGO_GLYPH_EMPTY;
    }
    pango_cairo_glyph_string_path(cairo, run.item->analysis.font, glyphs);
    pango_glyph_string_free(glyphs);
}

/// Adds to the path the lines that come within `reach` of what the surface shows.
void traceLines(cairo_t* cairo, PangoLayout* layout, int shownBytes, float reach) {
    double left, top, right, bottom;
    // The extents come in layout units because the caller has already set clip and transform.
    cairo_clip_extents(cairo, &left, &top, &right, &bottom);
    PangoLayoutIter* place = pango_layout_get_iter(layout);
    while (fromPango(pango_layout_iter_get_baseline(place)) < top - reach &&
           pango_layout_iter_next_line(place)) {
    }
    do {
        const float baseline = fromPango(pango_layout_iter_get_baseline(place));
        // Baselines only go down from here, so no later line can reach the surface.
        if (baseline > bottom + reach) break;
        const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(place);
        // Pango ends each line with a null run; `continue` still moves on through the loop's
        // condition.
        if (!run) continue;
        PangoRectangle box;
        pango_layout_iter_get_run_extents(place, nullptr, &box);
        cairo_move_to(cairo, fromPango(box.x), baseline);
        traceRun(cairo, *run, shownBytes);
    } while (pango_layout_iter_next_run(place));
    pango_layout_iter_free(place);
}

Image toImage(cairo_surface_t* surface, const PixelBox& part) {
    // Cairo must finish pending drawing before its memory is read directly.
    cairo_surface_flush(surface);
    Image image(part.right - part.left, part.bottom - part.top);
    const int stride = cairo_image_surface_get_stride(surface);
    Color* pixel = image.pixels().data();
    for (int row = part.top; row < part.bottom; ++row) {
        const auto* source =
            reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) + row * stride) +
            part.left;
        for (int column = part.left; column < part.right; ++column) {
            // ARGB32 is one native-endian word with alpha on top and colours premultiplied:
            // 0x80402010 reads as red 0x40, green 0x20, blue 0x10 and alpha 0x80 before
            // straightening.
            const auto channel = [argb = *source++](int shift) {
                return static_cast<std::uint8_t>(argb >> shift);
            };
            *pixel++ = straightened({channel(16), channel(8), channel(0), channel(24)});
        }
    }
    return image;
}

}  // namespace

TextLayout::TextLayout(const std::string& text, const TextStyle& style, Size area)
    : layout_(newPangoLayout(style.fontName), g_object_unref), style_(style) {
    PangoLayout* layout = layout_.get();
    pango_layout_set_text(layout, validUtf8(text).c_str(), -1);
    pango_layout_set_alignment(layout, toPango(style.horizontal));
    // Left unset, Pango's width is -1 and lines break only at newlines.
    if (area.width > 0) pango_layout_set_width(layout, pango_units_from_double(area.width));
    const bool stacksMarks =
        usesScript(pango_layout_get_text(layout), G_UNICODE_SCRIPT_ARABIC, G_UNICODE_SCRIPT_THAI);
    // Must be set before setFontSize(), which turns it into the line height.
    lineHeight_ = stacksMarks ? kTallLineHeight : kLineHeight;

    const bool isBoxed = area.width > 0 && area.height > 0;
    // In a box the letters shrink before a word is broken.
    pango_layout_set_wrap(layout, isBoxed ? PANGO_WRAP_WORD : PANGO_WRAP_WORD_CHAR);
    setFontSize(style.fontSize);
    if (isBoxed) {
        shrinkToFit(area);
        // Text 60 high in a box of 100 starts at 20 when centred and at 40 when set to the end.
        // Text that is still too tall gets a negative top, and when centred sticks out evenly.
        top_ = (area.height - textSize_.height) * shareOfSpareRoomBefore(style.vertical);
    }
    // Comes last, since the ink depends on the final font size and on top_.
    measureInk();
}

void TextLayout::setFontSize(float size) {
    fontSize_ = std::max(size, 1.0f);
    PangoFontDescription* font =
        pango_font_description_copy(pango_layout_get_font_description(layout_.get()));
    // An absolute size is in layout units, not in points that depend on a resolution.
    pango_font_description_set_absolute_size(font, fontSize_ * PANGO_SCALE);
    pango_layout_set_font_description(layout_.get(), font);
    pango_font_description_free(font);

    PangoAttrList* attributes = pango_attr_list_new();
    // The line height follows the font size, so the attributes are rebuilt on each call. Size 24
    // gives lines of 30, or 36 for Arabic and Thai.
    pango_attr_list_insert(
        attributes, pango_attr_line_height_new_absolute(pango_units_from_double(fontSize_ * lineHeight_)));
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(false));
    keepWordsWhole(pango_layout_get_text(layout_.get()), attributes);
    pango_layout_set_attributes(layout_.get(), attributes);
    // The layout holds its own reference, so this one is given up.
    pango_attr_list_unref(attributes);

    PangoRectangle box;
    pango_layout_get_extents(layout_.get(), nullptr, &box);
    textSize_ = {fromPango(box.width), fromPango(box.height)};
}

bool TextLayout::fits(Size area) const {
    return textSize_.width <= area.width && textSize_.height <= area.height;
}

// Whole sizes only, since every new size costs a search through the machine's fonts.
void TextLayout::shrinkToFit(Size area) {
    // Every round goes down by at least one whole size, which ends the loop: 24 becomes 22, then
    // 21, and 7 becomes 6.
    while (!fits(area) && fontSize_ > kSmallestFontSize)
        setFontSize(std::floor(fontSize_ * kShrinkFactor + 0.4f));
    if (fits(area)) return;
    pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
    // The same size again, but the new wrapping changes the lines, so textSize_ has to be measured
    // anew. The text may still overflow the area.
    setFontSize(fontSize_);
}

void TextLayout::measureInk() {
    PangoRectangle ink;
    pango_layout_get_extents(layout_.get(), &ink, nullptr);
    // Text without ink, such as spaces, keeps an empty inkBox_, and TextTiles then draws nothing.
    if (ink.width <= 0 || ink.height <= 0) return;
    // The outline reaches outlineWidth beyond the letters, and one unit is spare: a width of 3
    // adds 4 on each side.
    const float margin = style_.outlineWidth + 1;
    inkBox_ = {{fromPango(ink.x) - margin, top_ + fromPango(ink.y) - margin},
               {fromPango(ink.width) + 2 * margin, fromPango(ink.height) + 2 * margin}};
}

int TextLayout::missingGlyphCount() const {
    return pango_layout_get_unknown_glyphs_count(layout_.get());
}

int TextLayout::byteCount() const {
    return static_cast<int>(std::strlen(pango_layout_get_text(layout_.get())));
}

int TextLayout::bytesShown(const std::string& beginning) {
    // Counted after the repair, to match Pango's offsets: "a" and one stray byte make 4, not 2.
    return static_cast<int>(validUtf8(beginning).size());
}

Rect TextLayout::inkOfLetters(int fromByte, int toByte) const {
    float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    PangoLayoutIter* place = pango_layout_get_iter(layout_.get());
    do {
        const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(place);
        // Both ranges exclude their end, so a run over bytes 6 to 10 is skipped when fromByte is
        // 10.
        if (!run || run->item->offset >= toByte || run->item->offset + run->item->length <= fromByte)
            continue;
        PangoRectangle runBox;
        pango_layout_iter_get_run_extents(place, nullptr, &runBox);
        const float baseline = top_ + fromPango(pango_layout_iter_get_baseline(place));
        PangoGlyphString* glyphs = run->glyphs;
        int glyphX = runBox.x;
        // The pen moves in the loop header, so glyphs skipped by `continue` still advance it.
        for (int i = 0; i < glyphs->num_glyphs; glyphX += glyphs->glyphs[i++].geometry.width) {
            const int byte = run->item->offset + glyphs->log_clusters[i];
            if (byte < fromByte || byte >= toByte) continue;
            PangoRectangle ink;
            pango_glyph_string_extents_range(glyphs, i, i + 1, run->item->analysis.font, &ink, nullptr);
            if (ink.width <= 0 || ink.height <= 0) continue;
            left = std::min(left, fromPango(glyphX + ink.x));
            right = std::max(right, fromPango(glyphX + ink.x + ink.width));
            top = std::min(top, baseline + fromPango(ink.y));
            bottom = std::max(bottom, baseline + fromPango(ink.y + ink.height));
        }
    } while (pango_layout_iter_next_run(place));
    pango_layout_iter_free(place);
    // Still infinite when no letter in the range has ink.
    if (left >= right) return {};
    const float margin = style_.outlineWidth + 1;
    return {{left - margin, top - margin}, {right - left + 2 * margin, bottom - top + 2 * margin}};
}

Image TextLayout::rasterise(int shownBytes, float scale, const Rect& pixelBox) const {
    // The size is cut to integers, so the box should lie on whole pixels, as TextTiles makes it.
    return rasterise(shownBytes, scale, pixelBox,
                     {0, 0, static_cast<int>(pixelBox.size.width), static_cast<int>(pixelBox.size.height)});
}

// Into memory that is kept, since a new surface would take fresh pages, which are slow to fill. A part is
// clipped out of the whole box.
Image TextLayout::rasterise(int shownBytes, float scale, const Rect& pixelBox, const PixelBox& part) const {
    const int width = static_cast<int>(pixelBox.size.width), height = static_cast<int>(pixelBox.size.height);
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    thread_local std::vector<unsigned char> memory;
    memory.resize(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height));
    // The memory still holds the previous drawing. Clearing the part is enough, since the clip
    // keeps drawing inside it and toImage() reads nothing else.
    for (int row = part.top; row < part.bottom; ++row) {
        std::fill_n(memory.begin() + row * stride + part.left * 4, (part.right - part.left) * 4, 0);
    }
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(memory.data(), CAIRO_FORMAT_ARGB32, width, height, stride);
    cairo_t* cairo = cairo_create(surface);
    cairo_rectangle(cairo, part.left, part.top, part.right - part.left, part.bottom - part.top);
    cairo_clip(cairo);
    // Set before the scale, so it is in pixels. With scale 2, top_ 10 and a box starting at y 16,
    // the layout's top lands on row 4.
    cairo_translate(cairo, -pixelBox.origin.x, top_ * scale - pixelBox.origin.y);
    cairo_scale(cairo, scale, scale);

    // Lines are judged by their baseline alone, so this leaves two font sizes for letters and
    // marks around it, plus the outline.
    const float reach = 2 * fontSize_ + style_.outlineWidth;
    // Filling the outlines places glyphs between pixels, where Cairo's ready-made ones would jump to the
    // grid.
    traceLines(cairo, layout_.get(), shownBytes, reach);
    if (style_.outlineWidth > 0) {
        setSource(cairo, style_.outlineColor);
        // A stroke is centred on the letter's edge, so twice the width leaves outlineWidth
        // outside. The fill then covers the inner half, using the path that the stroke preserved.
        cairo_set_line_width(cairo, 2 * style_.outlineWidth);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cairo);
    }
    setSource(cairo, style_.color);
    cairo_fill(cairo);

    Image image = toImage(surface, part);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    return image;
}

}  // namespace engine
