#pragma once

#include <string>

#include "engine/core/geometry.h"

namespace bench {

void measureFirstPicture();
/// Frames, screen builds and stalls, from the logo through all levels.
void measurePlay(engine::Size window);
void measureMemory();
void measureMinimised();
void measureAssets();
/// Opening the privacy policy, bundled and as large as a server may send it.
void measurePolicyDialog();
/// Steps of the home screen while large icons and long lists arrive.
void measurePromotion();

/// The peak memory of a bare SDL window that shows one PNG.
double bareWindowMebibytes();
/// As one word for the shell.
std::string quoted(const std::string& word);

}  // namespace bench
