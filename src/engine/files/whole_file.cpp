#include "engine/files/whole_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace engine {
namespace fs = std::filesystem;

namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeAndSync(const std::string& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wbe");
    if (!file) return lastError();
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                         std::fflush(file) == 0 && fdatasync(fileno(file)) == 0;
    const std::error_code error = written ? std::error_code{} : lastError();
    std::fclose(file);
    return error;
}

}  // namespace

std::optional<std::string> readWholeFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::error_code replaceWholeFile(const std::string& path, std::string_view bytes) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);

    // Two running games must not write into one temporary file.
    const std::string temporary = path + ".new" + std::to_string(getpid());
    std::error_code error = writeAndSync(temporary, bytes);
    if (!error) fs::rename(temporary, path, error);
    if (error) fs::remove(temporary, ignored);
    return error;
}

}  // namespace engine
