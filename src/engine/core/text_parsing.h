#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

/// The pieces between the separators, empty ones included. An empty separator leaves the text whole.
std::vector<std::string_view> split(std::string_view text, std::string_view separator);

/// A finite decimal number that is the whole text.
std::optional<float> parseNumber(std::string_view text);
/// "#rrggbb".
std::optional<Color> parseColor(std::string_view text);

}  // namespace engine
