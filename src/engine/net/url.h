#pragma once

#include <string_view>

namespace engine {

/// Whether this is an http or https address that names a host and has no blank or control character.
bool isWebAddress(std::string_view url);

/// Whether a web address names a server that could be reached: a host name or a bracketed IPv6 address, and
/// a port from 1 to 65535 if it gives one.
bool namesReachableServer(std::string_view url);

}  // namespace engine
