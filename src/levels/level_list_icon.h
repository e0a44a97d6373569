#pragma once

#include "levels/level_scene.h"

namespace levels {

/// An icon of a level's list. The level's `onClick()` stores the choice and tells whoever shows it.
class LevelListIcon : public kit::ListIconView {
protected:
    LevelList* list() const { return static_cast<LevelList*>(getListView()); }
    LevelScene* scene() const { return static_cast<LevelScene*>(list()->parent()); }
};

}  // namespace levels
