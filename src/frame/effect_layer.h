#pragma once

#include "engine/core/singleton.h"
#include "engine/input/listeners.h"
#include "engine/scene/layer.h"

namespace frame {

/// The root layer for drag copies, particles, hint hands and covers. Its space is the window's. While a drag
/// copy exists it takes every new touch that no pop-up takes first.
class EffectLayer final : public engine::Layer, public engine::Singleton<EffectLayer> {
public:
    static constexpr const char* kDragCopyName = "drop_view";
    static constexpr int kDragCopyZ = 100;
    static constexpr int kHintZ = 101;
    static constexpr int kCoverZ = 200;

    EffectLayer();

private:
    bool onTouchBegan() const { return child(kDragCopyName) != nullptr; }

    engine::TouchListener guard_;
};

}  // namespace frame
