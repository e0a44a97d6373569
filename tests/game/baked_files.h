/*
 * Lets tests walk through the asset folder of the running game, so one must be launched before the
 * call.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/director.h"
#include "engine/files/asset_paths.h"

/// The running game's assets whose names end so, in alphabetical order.
inline std::vector<std::string> bakedFiles(std::string_view ending) {
    const std::filesystem::path folder = engine::director().assets().folder();
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string file = entry.path().lexically_relative(folder);
        if (file.ends_with(ending)) files.push_back(file);
    }
    // A directory is walked in no fixed order; sorting makes reports the same on each run.
    std::ranges::sort(files);
    return files;
}
