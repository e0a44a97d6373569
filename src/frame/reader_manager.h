#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "frame/window_fit.h"

namespace frame {

/// Where a loaded layout is placed in the window.
enum class ALIGNTYPE {
    None = 1,
    Center,
    BottomLeft,
    TopLeft,
    Left,
    Top,
    BottomRight,
    TopRight,
    Right,
    Bottom
};

/// How a loaded layout is scaled: `Cover` takes the larger of the window's two ratios to the design, `Fit`
/// the smaller, `Stretch` both, `Width` and `Height` that one.
enum class SCALETYPE { None = 1, Cover, Fit, Stretch, Width, Height };

/// The tag of the action that plays a layout's own animation.
constexpr int kTimelineTag = 1101;

/// A layout that is already in memory.
struct LayoutData {
    std::string_view text;
};

/// Loads layouts and fits them to the window. The root that it gives has no parent yet.
class ReaderManager final {
public:
    static engine::Node* getNodeFromStudio(const std::string& file, ALIGNTYPE align, SCALETYPE scale,
                                           engine::Size design = kDesignSize);
    static engine::Node* getNodeFromStudio(LayoutData data, ALIGNTYPE align, SCALETYPE scale,
                                           engine::Size design = kDesignSize);
    /// Also plays the layout's animation on the root, under `kTimelineTag`.
    static engine::Node* getActionNodeFromStudio(const std::string& file, ALIGNTYPE align, SCALETYPE scale,
                                                 bool loop, engine::Size design = kDesignSize);
    /// The layout's animation, not yet running. Run it under `kTimelineTag`.
    static engine::Action getActionFromStudio(const std::string& file, bool loop);
};

}  // namespace frame
