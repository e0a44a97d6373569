/*
 * Dresses, copies and animates the parts of a big wheel, found by name below one node, so the same
 * calls serve the original and its twin. The lamps come in two sets that share a number and show
 * in turn.
 */
#include "levels/level5/carousel.h"

#include "levels/storyboard.h"

namespace levels {
namespace {

constexpr const char* kLamps = "waiceng/deng1";
constexpr const char* kOtherLamps = "waiceng/deng2";
constexpr const char* kDecoration = "waiceng/zhuangshi";

constexpr Seconds kBlinkTime = 0.5;
constexpr Seconds kTurnTime = 12;

}  // namespace

void Carousel::fitLamps(int number) const {
    auto* otherLamps = parts_->find<Sprite>(kOtherLamps);
    otherLamps->setPicture(numbered("uhy_5/2/iju_deng", number, "_2.png"));
    otherLamps->setVisible(false);
    dressUp(parts_->find<Sprite>(kLamps), numbered("uhy_5/2/iju_deng", number, "_1.png"));
}

void Carousel::fitDecoration(int number) const {
    dressUp(parts_->find<Sprite>(kDecoration), numbered("uhy_5/2/iju_zhuangshi", number, ".png"));
}

Carousel Carousel::copyTo(Node* place) const {
    for (const char* name : {"jizuo", "yingzi", "sanjiao", "waiceng", "lun"}) {
        Node* part = GameHelper::copyNode(parts_->child(name), true);
        part->setX(0);
        place->addChild(part);
    }
    return Carousel(place);
}

void Carousel::blink() const {
    // A plain pointer is captured instead of this, since handles are short-lived temporaries. The
    // action runs on that same node, so the node is there whenever it fires.
    const auto swap = [parts = parts_.get()] {
        for (const char* path : {kLamps, kOtherLamps}) {
            Node* lamps = parts->find(path);
            lamps->setVisible(!lamps->isVisible());
        }
    };
    parts_->find(kOtherLamps)->setVisible(false);
    parts_->run(forever(after(kBlinkTime, swap)));
}

void Carousel::turn() const {
    for (const char* name : {"liceng", "waiceng", "lun"}) {
        // The twin has no liceng, hence the test.
        if (Node* wheel = parts_->child(name)) spin(wheel, 360, kTurnTime);
    }
    // What rides on the wheels turns the other way, and so stays upright.
    spin(parts_->find(kDecoration), -360, kTurnTime);
    // When the wheel stands at 90 degrees, a carriage stands at -90 within it. The two cancel out
    // only while both turns take the same time.
    for (Node* carriage : parts_->child("lun")->children()) spin(carriage, -360, kTurnTime);
}

}  // namespace levels
