/*
 * Shows one texture over the node's box. Every way to set a picture ends in setTexture, which also
 * sets the node's size, so a size of your own must be set afterwards.
 */
#include "engine/scene/sprite.h"

#include "engine/core/director.h"
#include "engine/render/image_texture.h"
#include "engine/render/painter.h"
#include "engine/render/texture_cache.h"

namespace engine {

Sprite::Sprite() {
    setAnchor({0.5f, 0.5f});
}

Sprite::Sprite(const std::string& file) : Sprite() {
    setPicture(file);
}

Sprite::Sprite(std::shared_ptr<Texture> texture) : Sprite() {
    setTexture(std::move(texture));
}

void Sprite::setPicture(const std::string& file) {
    setTexture(director().textures().get(file));
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    setSize(texture_ ? texture_->size() : Size{});
}

void Sprite::setImage(const Image& image) {
    // A count of 1 means that nobody else shows this texture, so its pixels may be replaced in
    // place. Otherwise, or if refresh declines, a new texture is made.
    auto* own = texture_.use_count() == 1 ? dynamic_cast<ImageTexture*>(texture_.get()) : nullptr;
    setTexture(own && own->refresh(image) ? texture_ : Texture::fromImage(image));
}

std::string Sprite::picture() const {
    return texture_ ? texture_->file() : std::string();
}

void Sprite::draw(Painter& painter, const DrawState& state) {
    if (!texture_) return;
    Quad quad = Quad::of({{}, size()}, state.toWindow, color(), state.alpha);
    // Starts at the right edge with a width of -1, so the picture is read from 1 back to 0.
    if (flipped_) quad.part = {{1, 0}, {-1, 1}};
    painter.draw(texture_.get(), quad);
}

}  // namespace engine
