/*
 * Ties a folder's life on disk to an object's: made in the constructor, removed in the destructor.
 */
#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace puppet {

/// A new, empty folder that is removed with all that it holds.
class TemporaryFolder final {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "luna-XXXXXX";
        // mkdtemp writes the chosen name over the X's, so it needs this writable string.
        if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
        path_ = pattern;
    }
    ~TemporaryFolder() {
        // Errors are dropped here, since a destructor must not throw.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace puppet
