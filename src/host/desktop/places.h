#pragma once

#include <filesystem>
#include <optional>

/// Where the game's files lie on a desktop. The user's folders follow the XDG conventions.
namespace host {

std::filesystem::path settingsFile();
/// Holds the latest snapshot until it is saved or mailed.
std::filesystem::path snapshotFile();
std::filesystem::path picturesFolder();

/// Beside the executable, as after a build, or in the share folder of an installed game.
std::optional<std::filesystem::path> findAssetFolder();

}  // namespace host
