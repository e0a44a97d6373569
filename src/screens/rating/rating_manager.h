#pragma once

#include "engine/core/singleton.h"

namespace screens {

/// Decides when to ask for a rating: on every third visit to the map, until the player has once agreed to
/// rate.
class PingFenManager final : public engine::Singleton<PingFenManager> {
public:
    /// Counts a visit to the map. True when that has opened the prompt.
    bool check_add_pingfen();
    /// From now on, in this run and in later ones, the prompt stays away.
    static void rememberRated();

    /// The visits since the prompt last came due.
    int getChuXianLevel() const { return chuXianLevel_; }
    void setChuXianLevel(int visits) { chuXianLevel_ = visits; }

private:
    int chuXianLevel_ = 0;
};

}  // namespace screens
