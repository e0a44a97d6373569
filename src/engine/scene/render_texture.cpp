/*
 * Draws nodes off screen, reads the pixels back and lays them over the picture kept so far.
 * startCapture leaves a drawing in drawing_, and finishCapture takes it out and merges it into
 * texture_, which the child sprite shares and shows.
 */
#include "engine/scene/render_texture.h"

#include <algorithm>
#include <utility>

#include "engine/core/director.h"
#include "engine/render/device_texture.h"
#include "engine/render/display.h"
#include "engine/render/image_texture.h"
#include "engine/render/premultiplied.h"
#include "engine/scene/sprite.h"

namespace engine {
namespace {

Color over(Color top, Color bottom) {
    // An opaque top hides the bottom, and an empty bottom adds nothing, so the top is returned
    // without rounding losses.
    if (top.alpha == 255 || bottom.alpha == 0) return top;
    if (top.alpha == 0) return bottom;
    // Channels can be added only once they are weighted by their alpha. A top alpha of 128 over an
    // opaque bottom gives 128 + 127 = 255.
    const Color above = premultiplied(top), below = premultiplied(bottom);
    const auto blended = [&](std::uint8_t Color::*channel) {
        return static_cast<std::uint8_t>(above.*channel + scaled(below.*channel, 255 - top.alpha));
    };
    return straightened(
        {blended(&Color::red), blended(&Color::green), blended(&Color::blue), blended(&Color::alpha)});
}

/// Cuts or pads, keeping the bottom-left corner. A picture of the right size is not copied.
Image resized(Image source, int width, int height) {
    if (source.width() == width && source.height() == height) return source;
    Image result(width, height);
    // Row 0 is the top, so keeping the bottom means shifting rows. From 10 rows to 8 the shift is
    // 2 and rows 2 to 9 are kept; from 10 to 12 it is -2 and copying starts at row 2.
    const int rowShift = source.height() - height;
    for (int row = std::max(0, -rowShift); row < height; ++row) {
        for (int column = 0; column < std::min(width, source.width()); ++column) {
            result.at(column, row) = source.at(column, row + rowShift);
        }
    }
    return result;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height)
    : texture_(std::make_shared<ImageTexture>(Size{static_cast<float>(width), static_cast<float>(height)})),
      sprite_(create<Sprite>(texture_)) {
    addChild(sprite_);
}

RenderTexture::~RenderTexture() = default;

void RenderTexture::capture(const std::vector<Node*>& nodes) {
    startCapture(nodes);
    finishCapture();
}

void RenderTexture::startCapture(const std::vector<Node*>& nodes) {
    drawing_ = director().display().drawSnapshot(nodes, kTransparent);
}

// A first capture of the whole size is shown from the drawing itself, which is then not sent again.
void RenderTexture::finishCapture() {
    // Without a started capture, or when called a second time, this does nothing.
    if (!drawing_) return;
    auto drawing = std::exchange(drawing_, nullptr);
    Image picture = director().display().readSnapshot(*drawing);
    if (image().isEmpty() && texture_->fits(picture)) {
        texture_->replace(std::move(picture), std::move(drawing));
        return;
    }
    const Size size = texture_->size();
    picture = resized(std::move(picture), static_cast<int>(size.width), static_cast<int>(size.height));
    // A first capture of another size has nothing beneath it, so the fitted picture is taken as it
    // is.
    if (image().isEmpty()) {
        texture_->replace(std::move(picture));
        return;
    }
    // The new picture is the top and the old one the bottom. The result overwrites the new
    // picture, which resized has given the texture's size, so the pixels pair up.
    std::ranges::transform(picture.pixels(), image().pixels(), picture.pixels().begin(), over);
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
