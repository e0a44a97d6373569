#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace engine {

/// What can go wrong with a file that the system has no error number for.
enum class FileError { notRegular = 1, locked };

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

/// The new bytes of a file, made from what it holds now: nothing when it is missing or not a regular file.
using Rewrite = std::function<std::string(const std::optional<std::string>& now)>;

/// Writes a temporary file, syncs it and renames it, so that the path always holds the old bytes or the new.
/// Missing folders are made. Two programs that write the same path at once take turns: while another one
/// writes, this fails at once with `FileError::locked`. The file is read for `rewrite` in this one's turn, so
/// that nothing that another one wrote before is lost. Something other than a regular file at the temporary
/// path fails it with `FileError::notRegular`, and is left there.
std::error_code replaceWholeFile(const std::string& path, const Rewrite& rewrite);

/// The same for a program that is about to end. It waits a little for another writer, and if that one still
/// writes, as one that is stopped does for ever, it writes through a temporary file of its own. Should the
/// other one go on later, its write then comes last and stays, as the later of two writes always does.
std::error_code replaceWholeFileBeforeExit(const std::string& path, const Rewrite& rewrite);

/// Fails with `std::errc::file_exists` where `to` is taken.
std::error_code renameWithoutReplacing(const std::string& from, const std::string& to);

}  // namespace engine
