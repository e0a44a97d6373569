/*
 * Moves saved state between the settings store and the managers that own it, keeping no copy of
 * its own. readLocal fills all of them at start, and each writeLocal_ method saves one manager's
 * share. Reading and writing build the same keys, so a changed key or record id loses what players
 * have stored under it.
 */
#include "frame/local_manager.h"

#include <string>

#include "engine/core/director.h"
#include "engine/files/settings.h"
#include "frame/language_manager.h"
#include "frame/sound_manager.h"
#include "screens/cards/collection_manager.h"
#include "screens/daily/daily_manager.h"
#include "screens/map/map_manager.h"
#include "screens/trophies/trophy_manager.h"

using namespace screens;

namespace frame {
namespace {

constexpr const char* kLanguageKey = "language";
constexpr const char* kSoundKey = "sound_flag";
constexpr const char* kDailyTimeKey = "dailyTime";

engine::Settings& store() {
    return engine::director().settings();
}

// keyOf("trophy", 3, "x") gives "trophy3_x"; without a field, keyOf("daily", 3) gives
// "daily3_open".
std::string keyOf(const char* kind, int id, const char* field = "open") {
    return kind + std::to_string(id) + "_" + field;
}

// The records come by value, so they must be a view such as a span. With a copied container the
// flags would be set on the copy and lost.
void readOpenFlags(const char* kind, auto records) {
    for (auto& record : records) record.open = store().getBool(keyOf(kind, record.id));
}

void writeOpenFlags(const char* kind, auto records) {
    for (const auto& record : records) store().setBool(keyOf(kind, record.id), record.open);
}

}  // namespace

void LocalManager::readLocal() {
    // A number that names no language counts as none chosen, so the host is asked.
    LanguageManager::getInstance()->setCurrentLanguage(
        languageNumbered(store().getInt(kLanguageKey)).value_or(LANGUAGE_TYPE::Device));
    // Every map is open from the start, whatever is stored.
    for (MAP_TYPE& map : MapManager::getInstance()->maps()) map.open = true;
    readOpenFlags("collection", CollectionManager::getInstance()->cards());
    for (TROPHY_TYPE& trophy : TrophyManager::getInstance()->trophies()) {
        trophy.x = store().getInt(keyOf("trophy", trophy.id, "x"));
        trophy.y = store().getInt(keyOf("trophy", trophy.id, "y"));
    }
    readOpenFlags("trophy", TrophyManager::getInstance()->trophies());
    DailyManager::getInstance()->setDailyTime(store().getInt(kDailyTimeKey));
    readOpenFlags("daily", DailyManager::getInstance()->days());
    // Sound is on until the player has stored a choice.
    sounds().setSoundFlag(store().getBool(kSoundKey, true));
}

// setCurrentLanguage calls this once the new language is set. A language picked as a fallback for
// a silent host does not pass through here.
void LocalManager::writeLocal_Language() {
    store().setInt(kLanguageKey, static_cast<int>(LanguageManager::getInstance()->getCurrentLanguage()));
}

void LocalManager::writeLocal_Sound() {
    store().setBool(kSoundKey, sounds().getSoundFlag());
}

// Saves the flags although readLocal opens every map regardless of them.
void LocalManager::writeLocal_Map() {
    writeOpenFlags("map", MapManager::getInstance()->maps());
}

void LocalManager::writeLocal_Collect() {
    writeOpenFlags("collection", CollectionManager::getInstance()->cards());
}

void LocalManager::writeLocal_Trophy() {
    for (const TROPHY_TYPE& trophy : TrophyManager::getInstance()->trophies()) {
        store().setInt(keyOf("trophy", trophy.id, "x"), trophy.x);
        store().setInt(keyOf("trophy", trophy.id, "y"), trophy.y);
    }
    writeOpenFlags("trophy", TrophyManager::getInstance()->trophies());
}

// The time and the day flags are saved together, as readLocal restores both.
void LocalManager::writeLocal_Daily() {
    store().setInt(kDailyTimeKey, DailyManager::getInstance()->getDailyTime());
    writeOpenFlags("daily", DailyManager::getInstance()->days());
}

}  // namespace frame
