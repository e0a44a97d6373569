#pragma once

#include <string>
#include <vector>

namespace host {

/// Starts a program of the PATH with exactly these words, through no shell, and does not wait for it. A
/// failure is logged, and gives false.
bool startProgram(std::vector<std::string> words);

}  // namespace host
