#pragma once

#include <span>
#include <vector>

#include "engine/core/singleton.h"

namespace screens {

struct MAP_TYPE {
    int id = 0;
    bool open = false;
};

/// Keeps which maps are open, and which were opened and chosen last.
class MapManager final : public engine::Singleton<MapManager> {
public:
    MapManager();

    std::span<MAP_TYPE> maps() { return maps_; }
    /// A closed record for an unknown id.
    MAP_TYPE getMap(int id) const;
    void openMap(int id);

    int getNewOpenMap() const { return newOpenMap_; }
    void setNewOpenMap(int id) { newOpenMap_ = id; }
    int getCurrentMap() const { return currentMap_; }
    void setCurrentMap(int id) { currentMap_ = id; }

private:
    std::vector<MAP_TYPE> maps_;
    int newOpenMap_ = 0;
    int currentMap_ = 1;
};

}  // namespace screens
