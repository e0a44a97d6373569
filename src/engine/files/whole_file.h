#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// The bytes of a regular file, or nothing. Logs nothing.
std::optional<std::string> readWholeFile(const std::string& path);

/// Writes a temporary file, syncs it and renames it, so that the path always holds the old bytes or the new.
/// Missing folders are made. Two programs that write the same path at once take turns.
std::error_code replaceWholeFile(const std::string& path, std::string_view bytes);

/// Fails with `std::errc::file_exists` where `to` is taken.
std::error_code renameWithoutReplacing(const std::string& from, const std::string& to);

}  // namespace engine
