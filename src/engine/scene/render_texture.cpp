#include "engine/scene/render_texture.h"

#include <algorithm>

#include "engine/core/director.h"
#include "engine/render/display.h"
#include "engine/render/image_texture.h"
#include "engine/render/premultiplied.h"
#include "engine/scene/sprite.h"

namespace engine {
namespace {

Color over(Color top, Color bottom) {
    if (top.alpha == 255 || bottom.alpha == 0) return top;
    if (top.alpha == 0) return bottom;
    const Color above = premultiplied(top), below = premultiplied(bottom);
    const auto blended = [&](std::uint8_t Color::*channel) {
        return static_cast<std::uint8_t>(above.*channel + scaled(below.*channel, 255 - top.alpha));
    };
    return straightened(
        {blended(&Color::red), blended(&Color::green), blended(&Color::blue), blended(&Color::alpha)});
}

}  // namespace

RenderTexture::RenderTexture(int width, int height)
    : texture_(std::make_shared<ImageTexture>(Image(width, height))), sprite_(create<Sprite>(texture_)) {
    addChild(sprite_);
}

void RenderTexture::capture(const std::vector<Node*>& nodes) {
    const Image window = director().display().snapshot(nodes, kTransparent);
    Image picture = image();
    // The two share their bottom-left corner.
    const int rowShift = window.height() - picture.height();
    const int width = std::min(picture.width(), window.width());
    for (int row = std::max(0, -rowShift); row < picture.height(); ++row) {
        for (int column = 0; column < width; ++column) {
            picture.at(column, row) = over(window.at(column, row + rowShift), picture.at(column, row));
        }
    }
    texture_->refresh(picture);
}

// A photo is kept long after it was last shown.
void RenderTexture::onExit() {
    Node::onExit();
    texture_->leaveDevice();
}

const Image& RenderTexture::image() const {
    return texture_->image();
}

bool RenderTexture::printSaveToFile(const std::string& path, bool keepAlpha) const {
    return image().savePng(path, keepAlpha);
}

}  // namespace engine
