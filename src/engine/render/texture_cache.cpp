/*
 * Keeps one shared texture for each file name and opens it on first request. A count of one owner
 * means that only the cache holds a texture: `purge` drops those at once, `step` only after
 * several idle sweeps. Sweeps and background decoding both start with `decodeAhead`, which makes
 * the decoder.
 */
#include "engine/render/texture_cache.h"

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/files/asset_paths.h"
#include "engine/platform/heap.h"
#include "engine/render/file_texture.h"
#include "engine/render/packed_texture.h"
#include "engine/render/picture_decoder.h"
#include "engine/render/picture_formats.h"

namespace engine {
namespace {

constexpr int kStepsPerSweep = 60;
/// Longer than an animation takes to come round to a picture again.
constexpr int kMostIdleSweeps = 2;

}  // namespace

std::shared_ptr<Texture> TextureCache::get(const std::string& file) {
    // These refer into the map, so the texture opened below is stored, even one without size, and
    // a bad file is not tried again while its entry lasts.
    auto& [texture, idleSweeps] = textures_[file];
    idleSweeps = 0;
    if (!texture) texture = open(file);
    return texture;
}

std::shared_ptr<Texture> TextureCache::fromPacked(std::shared_ptr<const std::string> bytes, Size size,
                                                  int largestSide) const {
    return std::make_shared<PackedTexture>(std::move(bytes), size, largestSide, decoder_);
}

void TextureCache::purge() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second.texture.use_count() == 1; });
}

void TextureCache::step() {
    if (!decoder_ || ++stepsSinceSweep_ < kStepsPerSweep) return;
    stepsSinceSweep_ = 0;
    for (auto& [file, entry] : textures_)
        entry.idleSweeps = entry.texture.use_count() == 1 ? entry.idleSweeps + 1 : 0;
    // An entry goes at its third idle sweep in a row, so about 120 to 180 steps after its last
    // use.
    if (std::erase_if(textures_,
                      [](const auto& entry) { return entry.second.idleSweeps > kMostIdleSweeps; }) > 0)
        trimHeap();
}

void TextureCache::decodeAhead(float magnification) {
    // A second call keeps the decoder and changes the magnification only for files opened later.
    if (!decoder_) decoder_ = std::make_shared<PictureDecoder>();
    magnification_ = magnification;
}

std::shared_ptr<Texture> TextureCache::open(const std::string& file) const {
    const auto path = director().assets().find(file);
    const auto size = path ? readPngSize(*path) : std::nullopt;
    if (!size) {
        logWarning("%s picture: %s", path ? "malformed" : "missing", file.c_str());
        return std::make_shared<FileTexture>(file, "", Size{});
    }
    auto texture = std::make_shared<FileTexture>(file, *path, *size);
    if (decoder_) texture->decodeAhead(decoder_, magnification_);
    return texture;
}

}  // namespace engine
