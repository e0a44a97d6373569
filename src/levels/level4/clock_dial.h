#pragma once

#include <optional>

#include "engine/input/touch.h"
#include "engine/scene/node.h"

namespace levels {

/// The clock's face, which arrives askew and follows one finger round until it is back at its mark.
class ClockDial final {
public:
    ClockDial(engine::Node* face, engine::Node* turnHint) : face_(face), turnHint_(turnHint) {}

    void arrive();
    /// Whether the finger takes hold of the dial.
    bool grab(const engine::Touch& touch);
    /// Whether this move has brought the dial to its mark, where it locks.
    bool turn(const engine::Touch& touch);
    void release(const engine::Touch& touch);

private:
    float touchAngle(const engine::Touch& touch) const;
    void lock();

    engine::Ref<engine::Node> face_;
    engine::Ref<engine::Node> turnHint_;
    std::optional<int> finger_;
    float lastAngle_ = 0;
    bool dialEnabled_ = false;
};

}  // namespace levels
