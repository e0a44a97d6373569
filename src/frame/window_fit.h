#pragma once

#include "engine/core/geometry.h"

namespace engine {
class Node;
}

namespace frame {

/// Every layout, picture and distance is drawn for a window of this size.
constexpr engine::Size kDesignSize{1024, 680};

/// The scale at which the design fits inside the window: what must look the same everywhere is scaled by it.
float smallScale();
/// The scale at which the design covers the window.
float bigScale();

/// The window's width and height in the units of a fitted layout.
float windowWidthInDesign();
float windowHeightInDesign();

/// In window pixels.
engine::Vec2 windowCenter();

/// Puts a centre-anchored node in the middle of the window and stretches it to so many times the window.
void coverWindow(engine::Node& node, float times = 1);
/// Gives the children of a stretched node their own shape back, at the scale of its height.
void unstretchChildren(const engine::Node& node);

}  // namespace frame
