#pragma once

#include <string>
#include <vector>

#include "engine/platform/host.h"

namespace host {

/// Starts a program of the PATH with exactly these words, through no shell, and does not wait for it. A
/// failure to start is logged, and gives false. Once the program has ended, a step of the running scene logs
/// a warning if it failed, and tells `ended` whether it ended well.
bool startProgram(std::vector<std::string> words, engine::Host::Outcome ended = {});

}  // namespace host
