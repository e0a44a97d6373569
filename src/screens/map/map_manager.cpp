/*
 * Holds the ten map records and writes them out when one is opened.
 */
#include "screens/map/map_manager.h"

#include "frame/local_manager.h"
#include "screens/records.h"

namespace screens {

constexpr int kMapCount = 10;

MapManager::MapManager() : maps_(numberedRecords<MAP_TYPE>(kMapCount)) {}

MAP_TYPE MapManager::getMap(int id) const {
    return copyOfRecord(maps_, id);
}

void MapManager::openMap(int id) {
    // When this fails, the newest map and the stored data stay as they were.
    if (!openRecord(maps_, id)) return;
    setNewOpenMap(id);
    frame::LocalManager::getInstance()->writeLocal_Map();
}

}  // namespace screens
