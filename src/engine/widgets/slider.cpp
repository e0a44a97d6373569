/*
 * Turns a finger's place along the track into a whole percent. A touch that grab() accepts goes
 * through follow() at once, as later moves do; setPercent() then places the thumb and fills the
 * bar, and follow() alone reports changes, so setting the percent from code is silent.
 */
#include "engine/widgets/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/sprite.h"
#include "engine/widgets/loading_bar.h"

namespace engine {

Slider::Slider(const std::string& trackPicture, const std::string& thumbPicture,
               const std::string& fillPicture)
    : listener_(*this, {.began = [this](const Touch& touch) { return grab(touch); },
                        .moved = [this](const Touch& touch) { follow(touch); }}),
      thumb_(create<Sprite>(thumbPicture)) {
    Node* track = create<Sprite>(trackPicture);
    setSize(track->size());
    setAnchor({0.5f, 0.5f});
    track->setPosition(size().center());
    addChild(track);
    if (!fillPicture.empty()) {
        fill_ = create<LoadingBar>(fillPicture);
        fill_->setPosition(size().center());
        addChild(fill_);
    }
    thumb_->setName("thumb");
    addChild(thumb_);
    setPercent(0);
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, 100);
    thumb_->setPosition(size().at({static_cast<float>(percent_) / 100, 0.5f}));
    if (fill_) fill_->setPercent(static_cast<float>(percent_));
}

bool Slider::grab(const Touch& touch) {
    // Small fingers miss a thin track, so all that the thumb can cover counts.
    const Size thumb = thumb_->size();
    // A 200 by 10 track with a 40 by 40 thumb takes touches in 240 by 40, from x -20 to 220.
    const Size reach{size().width + thumb.width, std::max(size().height, thumb.height)};
    if (!isShown() || !Rect{size().center() - reach.center(), reach}.contains(toLocal(touch.location)))
        return false;
    follow(touch);
    return true;
}

void Slider::follow(const Touch& touch) {
    if (!isShown() || size().width <= 0) return;
    const int before = percent_;
    setPercent(static_cast<int>(std::lround(100 * toLocal(touch.location).x / size().width)));
    // Compared after clamping, so a finger beyond an end, or still within the same percent, calls
    // nothing.
    if (percent_ != before && onChange_) onChange_();
}

}  // namespace engine
