/*
 * Opens one day of the calendar when the day of the month differs from that of the last reward.
 */
#include "screens/daily/daily_manager.h"

#include "engine/core/director.h"
#include "frame/local_manager.h"
#include "screens/records.h"

namespace screens {

constexpr int kDayCount = 7;

void DailyManager::initDaily() {
    days_ = numberedRecords<DAILY_TYPE>(kDayCount);
}

void DailyManager::openDaily(int id) {
    if (openRecord(days_, id)) frame::LocalManager::getInstance()->writeLocal_Daily();
}

bool DailyManager::openDailyView() {
    const int today = engine::director().localTime().tm_mday;
    if (dailyTime_ == today) return false;

    const bool firstEver = dailyTime_ == 0;
    dailyTime_ = today;
    // A full calendar is emptied before the search, which then finds the first record; without
    // this, find would reach the end and have no day to read.
    if (!firstEver && std::ranges::all_of(days_, &DAILY_TYPE::open)) initDaily();
    openDaily(firstEver ? 1 : std::ranges::find(days_, false, &DAILY_TYPE::open)->id);
    return true;
}

}  // namespace screens
