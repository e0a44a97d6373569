/*
 * Converts between window and design sizes and stretches nodes to the window, using the ratios
 * from `ScreenManager`.
 */
#include "frame/window_fit.h"

#include "engine/core/director.h"
#include "frame/screen_manager.h"

namespace frame {

float smallScale() {
    return ScreenManager::getScreenSmallScale();
}

float bigScale() {
    return ScreenManager::getScreenBigScale();
}

// A 2048 x 1020 window has a small scale of 1.5, which makes it about 1365 by 680 design units.
float windowWidthInDesign() {
    return engine::windowSize().width / smallScale();
}

float windowHeightInDesign() {
    return engine::windowSize().height / smallScale();
}

engine::Vec2 windowCenter() {
    return engine::windowSize().center();
}

void coverWindow(engine::Node& node, float times) {
    node.setPosition(windowCenter());
    const engine::Size own = node.size();
    const engine::Size wanted = engine::windowSize() * times;
    // A node without a size is only centred, as the division would have no result.
    if (own.width > 0 && own.height > 0) node.setScale(wanted.width / own.width, wanted.height / own.height);
}

void unstretchChildren(const engine::Node& node) {
    // Under a node scaled 2 by 1.5 this is 0.75, and a child's width scale of 1 becomes 0.75, or
    // 1.5 on screen like its height. A second call would squeeze again.
    const float squeeze =
        ScreenManager::getScreenNodeScaleY(&node) / ScreenManager::getScreenNodeScaleX(&node);
    for (engine::Node* child : node.children()) child->setScale(child->scaleX() * squeeze, child->scaleY());
}

}  // namespace frame
