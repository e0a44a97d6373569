#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "promo/app.h"

namespace promo {

/// The apps of a list answer, in order; none for an answer that cannot be read.
std::vector<APP_TYPE> readApps(std::string_view body);

}  // namespace promo
