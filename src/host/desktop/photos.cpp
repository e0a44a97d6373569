/*
 * Finds a place for the game's one snapshot file, copies it to the pictures folder and hands it to
 * a mail program. The cache folder has to be made before the game can write the snapshot there.
 * Saving and mailing both check first that the snapshot exists, and stop with a warning if it does
 * not.
 */
#include "host/desktop/photos.h"

#include <ctime>
#include <filesystem>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "host/desktop/places.h"
#include "host/desktop/start_program.h"

namespace host {
namespace fs = std::filesystem;
using namespace engine;

namespace {

bool makeFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) logWarning("Cannot make the folder %s: %s", folder.c_str(), error.message().c_str());
    return !error;
}

bool hasSnapshot() {
    std::error_code ignored;
    if (fs::is_regular_file(snapshotFile(), ignored)) return true;
    logWarning("There is no photo in %s", snapshotFile().c_str());
    return false;
}

// The first attempt has no number, the second ends in "-2.png".
std::string photoName(int attempt) {
    const std::tm now = director().localTime();
    char stem[64];
    std::strftime(stem, sizeof stem, "lunas-workshop-%Y-%m-%d-%H%M%S", &now);
    return stem + (attempt > 1 ? "-" + std::to_string(attempt) : "") + ".png";
}

}  // namespace

std::string prepareSnapshotFile() {
    return makeFolder(snapshotFile().parent_path()) ? snapshotFile().string() : "";
}

void savePhoto() {
    const fs::path folder = picturesFolder();
    if (!hasSnapshot() || !makeFolder(folder)) return;

    // Copying refuses a name that is taken.
    std::error_code error;
    // Only a taken name leads to another attempt, as when two photos are saved within one second.
    // Another error, such as a full disk, ends the loop and is logged.
    int attempt = 0;
    do {
        fs::copy_file(snapshotFile(), folder / photoName(++attempt), error);
    } while (error == std::errc::file_exists);
    if (error) logWarning("Cannot save the photo in %s: %s", folder.c_str(), error.message().c_str());
}

void mailPhoto(ProgramStarter& programs) {
    if (hasSnapshot()) programs.start({"xdg-email", "--attach", snapshotFile()});
}

}  // namespace host
