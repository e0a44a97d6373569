#pragma once

#include <memory>
#include <string>

#include "engine/scene/node.h"

namespace engine {

class Image;
class Texture;

/// A node that shows a picture, stretched over its box. It anchors at its centre.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(const std::string& file);
    explicit Sprite(std::shared_ptr<Texture> texture);

    /// Each of these gives the sprite the size of its new picture.
    void setPicture(const std::string& file);
    void setTexture(std::shared_ptr<Texture> texture);
    /// Shows a copy of the pixels. Whoever shares the sprite's earlier texture keeps seeing that one.
    void setImage(const Image& image);

    /// Null for an empty sprite.
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    /// The file shown, as it was asked for; empty when the picture came from pixels.
    std::string picture() const;

    bool isFlipped() const { return flipped_; }
    /// Mirrors the picture left to right, but not the children.
    void setFlipped(bool flipped) { flipped_ = flipped; }

protected:
    void draw(Painter& painter, const DrawState& state) override;

private:
    std::shared_ptr<Texture> texture_;
    bool flipped_ = false;
};

}  // namespace engine
