/*
 * Loads a layout from a file or from text, scales its root to the window and then places it.
 * Scaling comes first because the placing reckons with the scale that the root then has. The
 * variant with animation builds on the plain one and starts the action on the finished root.
 */
#include "frame/reader_manager.h"

#include "engine/core/director.h"
#include "engine/layout/layouts.h"
#include "frame/screen_manager.h"

using namespace engine;

namespace frame {
namespace {

// For a 1024 x 680 design in a 2048 x 1020 window the ratios are 2 and 1.5: `Cover` gives 2, `Fit`
// 1.5, `Stretch` 2 by 1.5. `None` keeps the scale that the layout came with.
void applyScale(Node& root, SCALETYPE scale, Size design) {
    const float byWidth = ScreenManager::getScreenFullScaleX(design.width);
    const float byHeight = ScreenManager::getScreenFullScaleY(design.height);
    switch (scale) {
        case SCALETYPE::None: break;
        case SCALETYPE::Cover: return root.setScale(ScreenManager::getScreenBigScale(design));
        case SCALETYPE::Fit: return root.setScale(ScreenManager::getScreenSmallScale(design));
        case SCALETYPE::Stretch: return root.setScale(byWidth, byHeight);
        case SCALETYPE::Width: return root.setScale(byWidth);
        case SCALETYPE::Height: return root.setScale(byHeight);
    }
}

void applyAlign(Node& root, ALIGNTYPE align, Size design) {
    const Size window = windowSize();
    // What the scaled design leaves free. With `Fit` at 1.5 in a 2048 x 1020 window that is 512 by
    // 0, so `Right` moves the root 512 to the right. With `Cover` at 2 the height is -340, and
    // `Top` moves the root down by 340 so that the upper edges meet.
    const Size spare{window.width - design.width * root.scaleX(),
                     window.height - design.height * root.scaleY()};
    const auto pin = [&](Vec2 shares) {
        root.setAnchor(shares);
        root.setPosition(window.at(shares));
    };
    // Unlike `pin`, this leaves the anchor alone, so the sums hold for a root that is anchored at
    // its lower left corner.
    const auto push = [&](Vec2 shares) { root.setPosition(spare.at(shares)); };

    // Even `None` therefore ends at the origin and not at a position stored in the layout.
    root.setPosition({});
    switch (align) {
        case ALIGNTYPE::None: break;
        case ALIGNTYPE::Center: return pin({0.5f, 0.5f});
        case ALIGNTYPE::BottomLeft: return pin({0, 0});
        case ALIGNTYPE::Bottom: return pin({0.5f, 0});
        case ALIGNTYPE::TopLeft: return push({0, 1});
        case ALIGNTYPE::Left: return push({0, 0.5f});
        case ALIGNTYPE::Top: return push({0.5f, 1});
        case ALIGNTYPE::BottomRight: return push({1, 0});
        case ALIGNTYPE::TopRight: return push({1, 1});
        case ALIGNTYPE::Right: return push({1, 0.5f});
    }
}

Node* fitted(Node* root, ALIGNTYPE align, SCALETYPE scale, Size design) {
    applyScale(*root, scale, design);
    applyAlign(*root, align, design);
    return root;
}

}  // namespace

Node* ReaderManager::getNodeFromStudio(const std::string& file, ALIGNTYPE align, SCALETYPE scale,
                                       Size design) {
    return fitted(loadLayout(file), align, scale, design);
}

Node* ReaderManager::getNodeFromStudio(LayoutData data, ALIGNTYPE align, SCALETYPE scale, Size design) {
    return fitted(loadLayoutFromText(data.text), align, scale, design);
}

Node* ReaderManager::getActionNodeFromStudio(const std::string& file, ALIGNTYPE align, SCALETYPE scale,
                                             bool loop, Size design) {
    Node* root = getNodeFromStudio(file, align, scale, design);
    root->run(getActionFromStudio(file, loop), kTimelineTag);
    return root;
}

Action ReaderManager::getActionFromStudio(const std::string& file, bool loop) {
    return layoutAnimation(file, {.loop = loop});
}

}  // namespace frame
