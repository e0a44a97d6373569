/*
 * Reads a table of characters and their pictures, then lays a text out as a row of them. The font
 * must be read before setText, which matches against glyphs_. line_ holds plain pointers that stay
 * valid because glyphs_ owns the textures and is filled only during construction.
 */
#include "engine/text/bitmap_label.h"

#include <algorithm>
#include <sstream>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/files/asset_paths.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"

namespace engine {

BitmapLabel::BitmapLabel(const std::string& fontFile, std::string text) : fontFile_(fontFile) {
    setAnchor({0.5f, 0.5f});
    readFont();
    setText(std::move(text));
}

void BitmapLabel::readFont() {
    std::istringstream lines(director().assets().read(fontFile_).value_or(""));
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        std::string keyword, character, picture;
        std::istringstream(line) >> keyword >> character >> picture;
        if (keyword.empty() || keyword.starts_with('#')) continue;
        // A glyph line has the form "glyph 7 seven.png". One bad line drops the whole font, and
        // the label then stays empty.
        if (keyword != "glyph" || picture.empty()) {
            logWarning("malformed bitmap font: %s, line %d", fontFile_.c_str(), number);
            glyphs_.clear();
            return;
        }
        glyphs_[character] = director().textures().get(picture);
    }
}

void BitmapLabel::setText(std::string text) {
    text_ = std::move(text);
    line_.clear();
    Size total;
    for (std::string_view rest = text_; !rest.empty();) {
        const auto glyph =
            std::ranges::find_if(glyphs_, [&](const auto& entry) { return rest.starts_with(entry.first); });
        if (glyph == glyphs_.end()) {
            // Skips one byte, not one character: an unknown two-byte character takes two rounds,
            // as its second byte starts no UTF-8 character.
            rest.remove_prefix(1);
            continue;
        }
        const auto& [character, texture] = *glyph;
        rest.remove_prefix(character.size());
        line_.push_back(texture.get());
        // Widths add up and the tallest glyph sets the height: 10 by 20 and 12 by 16 give 22 by
        // 20.
        total = {total.width + texture->size().width, std::max(total.height, texture->size().height)};
    }
    setSize(total);
}

void BitmapLabel::draw(Painter& painter, const DrawState& state) {
    // Only x advances, so glyphs of different heights share their bottom edge.
    Vec2 pen;
    for (Texture* glyph : line_) {
        painter.draw(glyph, Quad::of({pen, glyph->size()}, state.toWindow, color(), state.alpha));
        pen.x += glyph->size().width;
    }
}

}  // namespace engine
