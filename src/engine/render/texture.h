#pragma once

#include <memory>
#include <string>

#include "engine/core/geometry.h"

namespace engine {

class Image;

/// A picture that can be drawn. It needs no display until it is.
class Texture final {
public:
    static std::shared_ptr<Texture> fromImage(const Image& image);

    /// In units, whatever resolution is drawn.
    Size size() const;
    /// The file as it was asked for; empty for a texture made from an image.
    const std::string& file() const;
};

}  // namespace engine
