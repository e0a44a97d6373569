#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

class Texture;

/// A line of characters that are pictures, such as the digits of a countdown. It anchors at its centre.
class BitmapLabel final : public Node {
public:
    explicit BitmapLabel(const std::string& fontFile, std::string text = {});

    const std::string& fontFile() const { return fontFile_; }
    const std::string& text() const { return text_; }
    /// A character that the font lacks is left out.
    void setText(std::string text);

private:
    void readFont();
    void draw(Painter& painter, const DrawState& state) override;

    std::string fontFile_;
    std::string text_;
    /// By character, in UTF-8.
    std::map<std::string, std::shared_ptr<Texture>> glyphs_;
    std::vector<Texture*> line_;
};

}  // namespace engine
