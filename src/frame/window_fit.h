#pragma once

#include "engine/core/geometry.h"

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

}  // namespace frame
