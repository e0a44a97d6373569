#pragma once

#include <span>
#include <vector>

#include "engine/core/singleton.h"

namespace screens {

struct DAILY_TYPE {
    int id = 0;
    bool open = false;
};

/// Keeps the seven-day reward calendar.
class DailyManager final : public engine::Singleton<DailyManager> {
public:
    DailyManager() { initDaily(); }

    std::span<DAILY_TYPE> days() { return days_; }
    /// The day of the month of the last reward; 0 for never.
    int getDailyTime() const { return dailyTime_; }
    void setDailyTime(int dayOfMonth) { dailyTime_ = dayOfMonth; }

    /// Starts the calendar afresh.
    void initDaily();
    void openDaily(int id);
    /// Grants today's reward if it is still due, and says whether it was. It opens no view.
    bool openDailyView();

private:
    int dailyTime_ = 0;
    std::vector<DAILY_TYPE> days_;
};

}  // namespace screens
