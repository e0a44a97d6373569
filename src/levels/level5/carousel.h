#pragma once

#include "engine/scene/node.h"

namespace levels {

/// A handle on the node whose children are the parts of the toy big wheel: the one in the pop-up, or its copy
/// on the table.
class Carousel final {
public:
    explicit Carousel(engine::Node* parts) : parts_(parts) {}

    // Each puts on the choice of that number, with a burst of sparkles.
    void fitLamps(int number) const;
    void fitDecoration(int number) const;

    /// Builds its twin, paint and all, in that node. The twin has no rear wheel.
    Carousel copyTo(engine::Node* place) const;

    // Both go on for ever.
    void blink() const;
    void turn() const;

private:
    engine::Ref<engine::Node> parts_;
};

}  // namespace levels
