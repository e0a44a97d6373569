/*
 * Shows the left share of a picture by cutting the quad and the part of the texture it samples by
 * the same fraction.
 */
#include "engine/widgets/loading_bar.h"

#include <algorithm>

#include "engine/core/director.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"

namespace engine {

LoadingBar::LoadingBar(const std::string& picture) {
    setAnchor({0.5f, 0.5f});
    setPicture(picture);
}

void LoadingBar::setPercent(float percent) {
    percent_ = std::clamp(percent, 0.0f, 100.0f);
}

void LoadingBar::setPicture(const std::string& picture) {
    texture_ = director().textures().get(picture);
    setSize(texture_->size());
}

void LoadingBar::draw(Painter& painter, const DrawState& state) {
    const float share = percent_ / 100;
    Quad quad = Quad::of({{}, {size().width * share, size().height}}, state.toWindow, color(), state.alpha);
    // At 25 percent, a picture 200 wide fills a quad 50 wide; without this the whole picture would
    // be squeezed into it.
    quad.part.size.width = share;
    painter.draw(texture_.get(), quad);
}

}  // namespace engine
