#pragma once

#include <string>

#include "engine/scene/node.h"

namespace engine {

/// A line of characters that are pictures, such as the digits of a countdown. It anchors at its centre.
class BitmapLabel final : public Node {
public:
    explicit BitmapLabel(const std::string& fontFile, std::string text = {});

    const std::string& fontFile() const;
    const std::string& text() const;
    /// A character that the font lacks is left out.
    void setText(std::string text);
};

}  // namespace engine
