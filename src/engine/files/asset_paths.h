#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Finds the game's assets: in the asset folder itself, then under each search path in the order given.
class AssetPaths final {
public:
    explicit AssetPaths(std::string folder);

    const std::string& folder() const { return folder_; }
    void addSearchPath(const std::string& subfolder);

    /// The full path of an asset, or nothing. Logs nothing.
    std::optional<std::string> find(const std::string& file) const;
    /// The bytes of an asset. A missing or unreadable one logs a warning with its path.
    std::optional<std::string> read(const std::string& file) const;

private:
    std::string folder_;
    std::vector<std::string> searchPaths_;
};

}  // namespace engine
