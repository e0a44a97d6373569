#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/geometry.h"

namespace engine {

class PictureDecoder;
class Texture;

/// One texture for each picture file.
class TextureCache final {
public:
    /// Never null: a missing or malformed file logs one warning and gives a texture without size.
    std::shared_ptr<Texture> get(const std::string& file);
    /// A PNG or JPEG in memory whose size is known, decoded only to be shown, and in real play in the
    /// background. It is not kept here.
    std::shared_ptr<Texture> fromPacked(std::shared_ptr<const std::string> bytes, Size size,
                                        int largestSide) const;
    /// Forgets the textures that nothing else holds.
    void purge();
    /// In real play, a texture that nothing has held or asked for in some seconds is forgotten as well.
    void step();

    /// For real play: from now on a picture is decoded in the background as soon as it is asked for, at the
    /// resolution that suits this many screen pixels per unit. Otherwise it is decoded when it is drawn.
    void decodeAhead(float magnification);
    /// Null until then.
    const std::shared_ptr<PictureDecoder>& pictureThreads() const { return decoder_; }

private:
    struct Entry {
        std::shared_ptr<Texture> texture;
        int idleSweeps = 0;
    };

    std::shared_ptr<Texture> open(const std::string& file) const;

    std::unordered_map<std::string, Entry> textures_;
    std::shared_ptr<PictureDecoder> decoder_;
    float magnification_ = 1;
    int stepsSinceSweep_ = 0;
};

}  // namespace engine
