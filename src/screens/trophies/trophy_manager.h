#pragma once

#include <span>
#include <vector>

#include "engine/core/singleton.h"

namespace screens {

struct TROPHY_TYPE {
    int id = 0;
    /// Its place on the shelf; (0, 0) until it has been placed.
    int x = 0;
    int y = 0;
    bool open = false;
};

/// Keeps which trophies are won, where they stand, and which one is waiting to be shown.
class TrophyManager final : public engine::Singleton<TrophyManager> {
public:
    TrophyManager();

    std::span<TROPHY_TYPE> trophies() { return trophies_; }
    /// A record that is not won for an unknown id.
    TROPHY_TYPE getTrophy(int id) const;
    void openTrophy(int id);
    void changeTrophyPosition(int id, int x, int y);

    /// The trophy that is won and not yet shown; 0 for none.
    int getNewOpenTrophy() const { return newOpenTrophy_; }
    void setNewOpenTrophy(int id) { newOpenTrophy_ = id; }
    /// Whether a trophy is waiting. If so its pop-up opens, and takes the place of a screen switch.
    bool getIsNewOpenTrophy();

private:
    std::vector<TROPHY_TYPE> trophies_;
    int newOpenTrophy_ = 0;
};

}  // namespace screens
