#include "engine/files/whole_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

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

/// Long enough for another game's write, which holds the lock only while it writes and syncs.
constexpr auto kWaitBeforeExit = std::chrono::milliseconds(500);

/// Opens the file, made if missing, unless another writer holds it. A holder that let go as it renamed the
/// file away leaves another one at the path, so that is tried again.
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
        if (flock(file, LOCK_EX | LOCK_NB) != 0) {
            // The holder may be a game that is stopped, and would hold up this one's window for as long.
            if (errno == EWOULDBLOCK) {
                close(file);
                error = FileError::locked;
                return -1;
            }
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

/// For a writer that cannot wait for the shared temporary file: one that nobody else writes. Where the file
/// system allows, it has no name until the moment before the rename, so that a kill leaves nothing of it. The
/// other writer is stopped, so the file that it would replace is read without its turn.
std::error_code replaceThroughOwnFile(const std::string& path, const Rewrite& rewrite) {
    const auto nameOf = [&](int attempt) {
        return temporaryFileOf(path) + "." + std::to_string(getpid()) +
               (attempt > 1 ? "." + std::to_string(attempt) : "");
    };
    const std::string folder = fs::path(path).parent_path();
    int file = open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    const bool unnamed = file >= 0;
    std::string name;
    for (int attempt = 1; file < 0; ++attempt) {
        name = nameOf(attempt);
        file = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file < 0 && errno != EEXIST) return lastError();
    }
    std::error_code error = writeAll(file, rewrite(readWholeFile(path)));
    const std::string opened = "/proc/self/fd/" + std::to_string(file);
    for (int attempt = 1; unnamed && !error && name.empty(); ++attempt) {
        if (linkat(AT_FDCWD, opened.c_str(), AT_FDCWD, nameOf(attempt).c_str(), AT_SYMLINK_FOLLOW) == 0) {
            name = nameOf(attempt);
        } else if (errno != EEXIST) {
            error = lastError();
        }
    }
    if (!error && std::rename(name.c_str(), path.c_str()) != 0) error = lastError();
    if (error && !name.empty()) unlink(name.c_str());
    close(file);
    return error;
}

class FileErrors final : public std::error_category {
public:
    const char* name() const noexcept override { return "file"; }
    std::string message(int error) const override {
        return static_cast<FileError>(error) == FileError::locked ? "another program is writing it"
                                                                  : "not a regular file";
    }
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

std::error_code replaceWholeFile(const std::string& path, const Rewrite& rewrite) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);

    // Every writer uses the one temporary name, so that however often a game is killed while writing, one
    // file at most is left beside the path. The lock keeps two running games out of it at once.
    const std::string temporary = temporaryFileOf(path);
    std::error_code error;
    const int file = openLocked(temporary, error);
    if (file < 0) return error;
    error = writeAll(file, rewrite(readWholeFile(path)));
    if (!error && std::rename(temporary.c_str(), path.c_str()) != 0) error = lastError();
    if (error) unlink(temporary.c_str());
    close(file);
    return error;
}

std::error_code replaceWholeFileBeforeExit(const std::string& path, const Rewrite& rewrite) {
    const auto givingUp = std::chrono::steady_clock::now() + kWaitBeforeExit;
    for (;;) {
        const std::error_code error = replaceWholeFile(path, rewrite);
        if (error != FileError::locked) return error;
        if (std::chrono::steady_clock::now() >= givingUp) return replaceThroughOwnFile(path, rewrite);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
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
