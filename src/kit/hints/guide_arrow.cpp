/*
 * Builds a hand that bounces inside an arrow node, plays a sound and fades the arrow in on the
 * effect layer. The arrow takes the target's place once and does not follow it.
 */
#include "kit/hints/guide_arrow.h"

#include "engine/scene/sprite.h"
#include "frame/effect_layer.h"
#include "frame/sound_manager.h"
#include "frame/window_fit.h"
#include "kit/effects/staging.h"

using namespace engine;
using namespace frame;

namespace kit {
namespace {

constexpr Vec2 kBounce{0, 20};
constexpr Seconds kFadeTime = 0.3;

}  // namespace

GuideArrow* GuideArrow::initWithRotation(float degrees, const Node* target) {
    sounds().playEffect("dianji.mp3");
    auto* hand = create<Sprite>("head_guide.png");
    hand->setAnchor({0.5f, 0});
    // The bounce is in the arrow's space, so it turns and scales with the arrow: at 90 degrees the
    // hand moves sideways, not up.
    hand->run(forever(moveBy(0.5_s, kBounce), moveBy(0.5_s, -kBounce)));

    auto* arrow = create<GuideArrow>();
    arrow->setName("GuideArrow");
    arrow->setRotation(degrees);
    arrow->setScale(smallScale());
    arrow->setPosition(target->positionInWindow());
    arrow->addChild(hand);
    EffectLayer::getInstance()->addChild(arrow);
    appear(arrow, kFadeTime);
    return arrow;
}

void GuideArrow::FadeToRemove() {
    // The removal waits for the fade, so the arrow stays on the layer for another 0.3 seconds.
    run(sequence(fadeOut(kFadeTime), removeSelf()));
}

}  // namespace kit
