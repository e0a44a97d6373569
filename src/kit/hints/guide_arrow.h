#pragma once

#include "engine/scene/node.h"

namespace kit {

/// A small hand on the effect layer that bounces over a node.
class GuideArrow final : public engine::Node {
public:
    static GuideArrow* initWithRotation(float degrees, const engine::Node* target);

    void FadeToRemove();
};

}  // namespace kit
