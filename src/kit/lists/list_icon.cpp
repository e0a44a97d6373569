/*
 * Builds an icon out of named parts, placed at shares of its size. A part's position is worked out
 * once, when it is added, so the size has to be set before. The names let later calls find the
 * marker, the picture and the background again.
 */
#include "kit/lists/list_icon.h"

#include "engine/scene/sprite.h"
#include "kit/effects/staging.h"

using namespace engine;

namespace kit {
namespace {

constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr Vec2 kBottomMiddle{0.5f, 0};
constexpr float kSizeWithMargin = 1.28f;
constexpr float kBackgroundMargin = 10;

}  // namespace

void ListIconView::onClickEffect(bool selected) {
    // Taking the old marker off first keeps a repeated choice from stacking two of them.
    removeChild(kMarkerName);
    if (selected && marker_ == Marker::Ring) {
        auto* ring = create<Sprite>("list_yes_1.png");
        place(ring, kMarkerName, kMiddle, -1);
        spin(ring, 360, 4_s);
    } else if (selected && marker_ == Marker::Tick) {
        auto* tick = create<Sprite>("list_yes_2.png");
        tick->setAnchor(kBottomMiddle);
        place(tick, kMarkerName, kBottomMiddle, 1);
    }
}

void ListIconView::addFile(const std::string& file, float scale) {
    setFileName(file);
    auto* picture = create<Sprite>(file);
    picture->setScale(scale);
    // After `addBgFile()` no picture counts as the first, so the icon keeps the background's size.
    const bool first = !child("icon") && !child("icon_bg");
    // A picture 100 wide at scale 0.5 gives an icon 64 wide.
    if (first) centerOnSize(picture->size() * kSizeWithMargin * scale);
    place(picture, first ? "icon" : "", kMiddle);
}

void ListIconView::addBgFile(const std::string& file) {
    auto* background = create<Sprite>(file);
    // The margin goes to the height alone: 80 by 80 becomes 80 by 90, with 5 above and 5 below.
    centerOnSize({background->size().width, background->size().height + kBackgroundMargin});
    place(background, "icon_bg", kMiddle, -1);
}

void ListIconView::addMoreNode(Node* left, Node* right, Size size) {
    centerOnSize(size);
    place(left, "icon1", {0.25f, 0.5f});
    place(right, "icon2", {0.75f, 0.5f});
}

void ListIconView::centerOnSize(Size size) {
    setAnchor(kMiddle);
    setSize(size);
}

void ListIconView::place(Node* part, std::string name, Vec2 shares, int z) {
    part->setName(std::move(name));
    part->setPosition(size().at(shares));
    addChild(part, z);
}

}  // namespace kit
