/*
 * Keeps parsed layouts by file name and shares them as read-only documents, so that one file is
 * parsed once for all its users until the cache is purged.
 */
#include "engine/layout/layout_library.h"

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/files/asset_paths.h"
#include "engine/layout/layout_document.h"

namespace engine {

LayoutLibrary::Document LayoutLibrary::get(const std::string& file) {
    const auto [entry, isNew] = documents_.try_emplace(file);
    // The entry exists before the file is read, so a failure stays behind as null and is not tried
    // or logged again before a purge.
    if (isNew) {
        if (const std::optional<std::string> text = director().assets().read(file))
            entry->second = parse(*text, file);
    }
    return entry->second;
}

LayoutLibrary::Document LayoutLibrary::parse(std::string_view text, const std::string& origin) {
    auto parsed = parseLayout(text);
    if (const auto* error = std::get_if<LayoutError>(&parsed)) {
        logWarning("%s:%d: %s", origin.c_str(), error->line, error->message.c_str());
        return nullptr;
    }
    return std::make_shared<LayoutDocument>(std::get<LayoutDocument>(std::move(parsed)));
}

}  // namespace engine
