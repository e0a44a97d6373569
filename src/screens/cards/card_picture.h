#pragma once

#include <string>

namespace screens {

/// In place of an id: the back of a card that is not collected yet.
constexpr int kCardBack = 0;

inline std::string cardPicture(int id) {
    return "collect/card_" + std::to_string(id) + ".png";
}

}  // namespace screens
