/*
 * Reads files of the bundled site from the asset folder, first under a name that includes the
 * query and then without it.
 */
#include "engine/net/bundled_site.h"

#include <algorithm>
#include <filesystem>

#include "engine/files/whole_file.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

std::optional<std::string> readInside(const fs::path& site, const std::string& name) {
    // Drops the leading '/', since appending an absolute path would replace the site folder
    // instead of extending it.
    const fs::path relative = fs::path(name).relative_path();
    // Refuses any ".." step, even in "a/../b"; a name like "a..b" passes, as whole steps are
    // compared.
    if (std::ranges::count(relative, fs::path("..")) > 0 || name.find('\0') != name.npos) return std::nullopt;
    return readWholeFile(site / relative);
}

}  // namespace

std::optional<std::string> readFromSite(const std::string& assetFolder, std::string_view url) {
    if (!url.starts_with(std::string(kBundledSite) + '/')) return std::nullopt;
    const fs::path site = fs::path(assetFolder) / "site";
    std::string name(url.substr(kBundledSite.size()));

    if (const auto query = name.find('?'); query != name.npos) {
        name[query] = '@';
        if (auto bytes = readInside(site, name)) return bytes;
        name.resize(query);
    }
    return readInside(site, name);
}

}  // namespace engine
