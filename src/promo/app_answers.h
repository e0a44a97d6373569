#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "promo/app.h"

namespace promo {

/// The apps of a list answer, in order; none for an answer that cannot be read.
std::vector<APP_TYPE> readApps(std::string_view body);

/// What a list answer brings. Reading one may take long, and touches nothing that the game uses meanwhile.
struct ListAnswer {
    /// Those that are not installed, each store link once, no more than a list takes.
    std::vector<APP_TYPE> apps;
    /// Some app was taken or found installed.
    bool loads = false;
    /// From the entry of this game, if it is listed.
    std::optional<bool> selfRecommend;
};
/// `installed`: the packages that the host says are installed.
ListAnswer readList(std::string_view body, std::vector<std::string> installed);

}  // namespace promo
