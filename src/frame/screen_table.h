#pragma once

#include "frame/screen_manager.h"

namespace frame {

/// Builds the view of a screen; null for an id that has none.
engine::Node* createScreen(CURRENTSCENE scene);

}  // namespace frame
