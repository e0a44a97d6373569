#pragma once

#include <memory>
#include <string>

namespace engine {

class Texture;

/// One texture for each picture file.
class TextureCache final {
public:
    /// Never null: a missing or malformed file logs one warning and gives a texture without size.
    std::shared_ptr<Texture> get(const std::string& file);
    /// Forgets the textures that nothing else holds.
    void purge();
};

}  // namespace engine
