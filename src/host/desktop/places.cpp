/*
 * Works out where the settings, the snapshot, the pictures and the assets lie. The XDG variables
 * are asked first, with fallbacks below the home folder, which itself comes from HOME, then from
 * the user database, then is the root. Paths are only computed or looked up here; making the
 * folders is left to the callers.
 */
#include "host/desktop/places.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <string_view>

namespace host {
namespace fs = std::filesystem;

namespace {

constexpr const char* kGameFolder = "lunas-workshop";

/// An empty or relative value counts as none.
std::optional<fs::path> folderFrom(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || !fs::path(value).is_absolute()) return std::nullopt;
    return value;
}

fs::path homeFolder() {
    if (const auto home = folderFrom("HOME")) return *home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : "/";
}

fs::path configFolder() {
    return folderFrom("XDG_CONFIG_HOME").value_or(homeFolder() / ".config");
}

}  // namespace

fs::path settingsFile() {
    return configFolder() / kGameFolder / "settings.xml";
}

fs::path snapshotFile() {
    return folderFrom("XDG_CACHE_HOME").value_or(homeFolder() / ".cache") / kGameFolder / "photo.png";
}

fs::path picturesFolder() {
    constexpr std::string_view kEntry = "XDG_PICTURES_DIR=";
    constexpr std::string_view kHome = "$HOME";

    // If this file cannot be opened, the loop reads no line and the fallback after it applies.
    std::ifstream userFolders(configFolder() / "user-dirs.dirs");
    for (std::string line; std::getline(userFolders, line);) {
        if (!line.starts_with(kEntry)) continue;
        std::string folder;
        std::istringstream(line.substr(kEntry.size())) >> std::quoted(folder);
        // With the quotes stripped, "$HOME/Bilder" has its first five characters replaced and
        // becomes "/home/me/Bilder". An entry that is still not absolute is passed over.
        if (folder.starts_with(kHome)) folder.replace(0, kHome.size(), homeFolder());
        if (fs::path(folder).is_absolute()) return folder;
    }
    return homeFolder() / "Pictures";
}

std::optional<fs::path> findAssetFolder() {
    std::error_code ignored;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    // Joining a folder with an absolute path gives that path alone, so the installed folder may be
    // relative to the program or absolute.
    for (const char* way : {"assets", LUNA_INSTALLED_ASSETS}) {
        if (fs::is_directory(programFolder / way, ignored)) return (programFolder / way).lexically_normal();
    }
    return std::nullopt;
}

}  // namespace host
