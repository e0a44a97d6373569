/*
 * Looks for an asset under each search path in turn, and the first regular file wins. `read`
 * builds on `find` and adds the warning.
 */
#include "engine/files/asset_paths.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/core/log.h"
#include "engine/files/whole_file.h"

namespace engine {
namespace fs = std::filesystem;

// The empty first entry stands for the asset folder itself.
AssetPaths::AssetPaths(std::string folder) : folder_(std::move(folder)), searchPaths_{""} {}

void AssetPaths::addSearchPath(const std::string& subfolder) {
    // A repeated subfolder keeps its first place in the search.
    if (std::ranges::find(searchPaths_, subfolder) == searchPaths_.end()) searchPaths_.push_back(subfolder);
}

std::optional<std::string> AssetPaths::find(const std::string& file) const {
    for (const std::string& subfolder : searchPaths_) {
        const fs::path path = fs::path(folder_) / subfolder / file;
        // With an error code, a path that cannot be examined counts as not found instead of
        // throwing.
        std::error_code ignored;
        if (fs::is_regular_file(path, ignored)) return path.string();
    }
    return std::nullopt;
}

std::optional<std::string> AssetPaths::read(const std::string& file) const {
    const auto path = find(file);
    auto bytes = path ? readWholeFile(*path) : std::nullopt;
    if (!bytes) logWarning("%s asset: %s", path ? "Unreadable" : "Missing", file.c_str());
    return bytes;
}

}  // namespace engine
