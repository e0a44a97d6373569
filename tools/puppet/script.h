#pragma once

#include <string>

namespace puppet {

class Puppet;

/// Carries out one line of the puppet's input, and gives its answer as one line of JSON.
std::string obey(Puppet& game, const std::string& line);

}  // namespace puppet
