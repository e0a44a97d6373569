#pragma once

#include <string_view>

namespace engine {

/// Whether this is an http or https address that names a host and has no blank or control character.
bool isWebAddress(std::string_view url);

}  // namespace engine
