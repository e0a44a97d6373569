#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

constexpr std::string_view kBundledSite = "asset://site";

/// Answers `asset://site/PATH?QUERY` with the file `site/PATH@QUERY` of the asset folder or, where there is
/// none, with `site/PATH`. Whatever lies outside `site/` gives nothing.
std::optional<std::string> readFromSite(const std::string& assetFolder, std::string_view url);

}  // namespace engine
