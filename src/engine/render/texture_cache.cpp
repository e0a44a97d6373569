#include "engine/render/texture_cache.h"

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/files/asset_paths.h"
#include "engine/render/file_texture.h"
#include "engine/render/picture_decoder.h"
#include "engine/render/picture_formats.h"

namespace engine {

std::shared_ptr<Texture> TextureCache::get(const std::string& file) {
    auto& texture = textures_[file];
    if (!texture) texture = open(file);
    return texture;
}

void TextureCache::purge() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::decodeAhead(float magnification) {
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
