/*
 * Keeps nine trophy records with the ids 1 to 9 and has LocalManager write them after a win or a
 * move. A win also sets the number that getIsNewOpenTrophy turns into a pop-up.
 */
#include "screens/trophies/trophy_manager.h"

#include "frame/local_manager.h"
#include "frame/ui_layer.h"
#include "screens/records.h"
#include "screens/trophies/new_trophy_popup.h"

namespace screens {

constexpr int kTrophyCount = 9;

TrophyManager::TrophyManager() : trophies_(numberedRecords<TROPHY_TYPE>(kTrophyCount)) {}

TROPHY_TYPE TrophyManager::getTrophy(int id) const {
    return copyOfRecord(trophies_, id);
}

void TrophyManager::openTrophy(int id) {
    // A trophy that is open already stops here too, so it is not announced a second time.
    if (!openRecord(trophies_, id)) return;
    setNewOpenTrophy(id);
    frame::LocalManager::getInstance()->writeLocal_Trophy();
}

void TrophyManager::changeTrophyPosition(int id, int x, int y) {
    TROPHY_TYPE* trophy = findRecord(trophies_, id);
    if (!trophy) return;
    trophy->x = x;
    trophy->y = y;
    frame::LocalManager::getInstance()->writeLocal_Trophy();
}

bool TrophyManager::getIsNewOpenTrophy() {
    if (newOpenTrophy_ < 1) return false;
    // The number stays set here; the pop-up resets it once it has picked its picture.
    frame::UiLayer::getInstance()->addChild(engine::create<TrophyOpenView>());
    return true;
}

}  // namespace screens
