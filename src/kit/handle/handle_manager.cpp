/*
 * Creates a handle, fits it around a target as its child, and keeps a weak reference so that the
 * next one can replace it.
 */
#include "kit/handle/handle_manager.h"

#include <algorithm>

#include "kit/handle/moving_handle.h"

using namespace engine;

namespace kit {

constexpr float kFrameMargin = 10;

void SelectOperateManager::addSelectOperate(Node* target, Vec2 leftBottom, Vec2 rightTop) {
    auto* handle = create<SelectOperateView>();
    handle->setLeftBottom(leftBottom);
    handle->setRightTop(rightTop);
    attach(handle, target);
}

void SelectOperateManager::addSelectOperateNoMove(Node* target) {
    attach(create<SelectOperateNoMoveView>(), target);
}

void SelectOperateManager::removeSelectOperate() {
    if (Node* handle = std::exchange(handle_, {})) handle->removeFromParent();
}

void SelectOperateManager::attach(Node* handle, Node* target) {
    // This must come before the new handle is stored: the old one's onExit clears handle_ and
    // would wipe out the new reference.
    removeSelectOperate();
    handle_ = handle;
    const Size size = target->size();
    handle->setPosition(size.center());
    // The longer side decides: a target of 100 by 60 and a handle 220 wide give 110 / 220 = 0.5.
    handle->setScale((std::max(size.width, size.height) + kFrameMargin) / handle->size().width);
    target->addChild(handle);
}

}  // namespace kit
