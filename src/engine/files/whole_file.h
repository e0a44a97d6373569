#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace engine {

/// What can go wrong with a file that the system has no error number for.
enum class FileError { notRegular = 1 };

std::error_code make_error_code(FileError error);

}  // namespace engine

template <>
struct std::is_error_code_enum<engine::FileError> : std::true_type {};

namespace engine {

/// The bytes of a regular file, or nothing. Never waits on anything else at the path, such as a pipe. Logs
/// nothing.
std::optional<std::string> readWholeFile(const std::string& path);

/// Where `replaceWholeFile` writes before it renames.
std::string temporaryFileOf(const std::string& path);

/// Writes a temporary file, syncs it and renames it, so that the path always holds the old bytes or the new.
/// Missing folders are made. Two programs that write the same path at once take turns. Something other than
/// a regular file at the temporary path fails it with `FileError::notRegular`, and is left there.
std::error_code replaceWholeFile(const std::string& path, std::string_view bytes);

/// Fails with `std::errc::file_exists` where `to` is taken.
std::error_code renameWithoutReplacing(const std::string& from, const std::string& to);

}  // namespace engine
