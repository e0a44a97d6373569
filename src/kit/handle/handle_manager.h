#pragma once

#include "engine/core/singleton.h"
#include "engine/scene/node.h"

namespace kit {

/// Puts handles on decorations, one at a time. A handle belongs to its target.
class SelectOperateManager final : public engine::Singleton<SelectOperateManager> {
public:
    /// A handle that turns, scales and moves the target. The area's corners are in its parent's space.
    void addSelectOperate(engine::Node* target, engine::Vec2 leftBottom, engine::Vec2 rightTop);
    /// A handle that only turns and scales.
    void addSelectOperateNoMove(engine::Node* target);
    /// Removes the handle, if there is one.
    void removeSelectOperate();
    /// Forgets the handle, which has left the scene.
    void clearSelectOperate() { handle_ = nullptr; }

private:
    void attach(engine::Node* handle, engine::Node* target);

    engine::Weak<engine::Node> handle_;
};

}  // namespace kit
