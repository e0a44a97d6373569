#include "engine/files/whole_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace engine {
namespace fs = std::filesystem;

namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

bool namesFile(const std::string& path, int file) {
    struct stat opened {};
    struct stat named {};
    return fstat(file, &opened) == 0 && stat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

bool isRegular(int file) {
    struct stat status {};
    return fstat(file, &status) == 0 && S_ISREG(status.st_mode);
}

/// Opens the file, made if missing, once no other writer holds it. One that waited while the holder renamed
/// it away finds another file at the path, and tries again.
int openLocked(const std::string& path, std::error_code& error) {
    for (;;) {
        // Without O_NONBLOCK, a pipe at the path would wait for a reader for ever; a regular file ignores it.
        const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
        if (file < 0) {
            error = lastError();
            // Such as a folder, or a pipe that nobody reads.
            struct stat status {};
            if (stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) error = FileError::notRegular;
            return -1;
        }
        if (!isRegular(file)) {
            close(file);
            error = FileError::notRegular;
            return -1;
        }
        if (flock(file, LOCK_EX) != 0) {
            // Where there are no locks, one game at a time still writes safely.
            if (errno != EINTR) return file;
        } else if (namesFile(path, file)) {
            return file;
        }
        close(file);
    }
}

std::error_code writeAll(int file, std::string_view bytes) {
    if (ftruncate(file, 0) != 0) return lastError();
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return lastError();
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return fdatasync(file) == 0 ? std::error_code{} : lastError();
}

class FileErrors final : public std::error_category {
public:
    const char* name() const noexcept override { return "file"; }
    std::string message(int) const override { return "not a regular file"; }
};

}  // namespace

std::error_code make_error_code(FileError error) {
    static const FileErrors category;
    return {static_cast<int>(error), category};
}

std::optional<std::string> readWholeFile(const std::string& path) {
    // The size and the bytes come from one open file: a file renamed over the path in between must not leave
    // the old one's length on the new one's bytes, which would read as damaged. O_NONBLOCK keeps a pipe from
    // waiting for a writer; a regular file ignores it.
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0) return std::nullopt;
    std::optional<std::string> whole;
    struct stat status {};
    if (fstat(file, &status) == 0 && S_ISREG(status.st_mode)) {
        std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t count = read(file, bytes.data() + done, bytes.size() - done);
            if (count > 0) {
                done += static_cast<std::size_t>(count);
            } else if (count == 0 || errno != EINTR) {
                break;
            }
        }
        if (done == bytes.size()) whole = std::move(bytes);
    }
    close(file);
    return whole;
}

std::string temporaryFileOf(const std::string& path) {
    return path + ".new";
}

std::error_code replaceWholeFile(const std::string& path, std::string_view bytes) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);

    // Every writer uses the one temporary name, so that however often a game is killed while writing, one
    // file at most is left beside the path. The lock keeps two running games out of it at once.
    const std::string temporary = temporaryFileOf(path);
    std::error_code error;
    const int file = openLocked(temporary, error);
    if (file < 0) return error;
    error = writeAll(file, bytes);
    if (!error && std::rename(temporary.c_str(), path.c_str()) != 0) error = lastError();
    if (error) unlink(temporary.c_str());
    close(file);
    return error;
}

std::error_code renameWithoutReplacing(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    if (errno != EINVAL && errno != ENOSYS) return lastError();
    // A file system that cannot be asked not to replace.
    std::error_code error;
    if (fs::exists(to, error)) return std::make_error_code(std::errc::file_exists);
    fs::rename(from, to, error);
    return error;
}

}  // namespace engine
