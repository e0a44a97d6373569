#pragma once

#include "engine/core/singleton.h"

namespace screens {

/// Decides when to ask for a rating: on every third visit to the map, until a rating page has once been
/// opened from the prompt. A host without a rating page is never asked for one.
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
