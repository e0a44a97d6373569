#pragma once

// All that a level's storyboard is written with. For the levels' .cpp files only.

#include "frame/data_manager.h"
#include "frame/sound_manager.h"
#include "kit/effects/effect_manager.h"
#include "kit/effects/par_manager.h"
#include "kit/effects/staging.h"
#include "kit/game_helper.h"
#include "kit/hints/head_manager.h"
#include "kit/paint/canvas.h"
#include "levels/ok_button.h"

namespace levels {

using namespace engine;
using namespace frame;
using namespace kit;

/// Where the child's choices are kept.
inline DataManager& choices() {
    return *DataManager::getInstance();
}

}  // namespace levels
