#pragma once

#include <span>
#include <vector>

#include "engine/core/singleton.h"

namespace screens {

struct COLLECT_TYPE {
    int id = 0;
    int value = 0;
    bool open = false;
};

/// Keeps which cards have been collected.
class CollectionManager final : public engine::Singleton<CollectionManager> {
public:
    CollectionManager() { initCollect(); }

    std::span<COLLECT_TYPE> cards() { return cards_; }
    /// A record that is not collected for an unknown id.
    COLLECT_TYPE getCollect(int id) const;
    /// Nothing in the game earns a card.
    void openCollect() {}

private:
    void initCollect();

    std::vector<COLLECT_TYPE> cards_;
};

}  // namespace screens
