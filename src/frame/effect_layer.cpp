/*
 * Guards a running drag by looking the copy up by name at each new touch, so no flag needs
 * clearing.
 */
#include "frame/effect_layer.h"

#include "frame/touch_priority.h"

namespace frame {

EffectLayer::EffectLayer()
    : guard_(*this, {.began = [this](const engine::Touch&) { return onTouchBegan(); }},
             static_cast<int>(TouchPriority::DragGuard)) {}

}  // namespace frame
