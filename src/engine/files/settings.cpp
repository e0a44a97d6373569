#include "engine/files/settings.h"

#include <charconv>
#include <filesystem>
#include <optional>
#include <pugixml.hpp>
#include <sstream>
#include <string_view>
#include <utility>

#include "engine/core/log.h"
#include "engine/files/whole_file.h"

namespace engine {
namespace {

using Values = std::map<std::string, int>;
/// The entries as the file holds them, each value as its text.
using Entries = std::map<std::string, std::string>;

/// Nothing for bytes that are not settings at all.
std::optional<Entries> parse(const std::string& bytes) {
    pugi::xml_document document;
    if (!document.load_buffer(bytes.data(), bytes.size()) || !document.child("settings")) return std::nullopt;
    Entries entries;
    for (const pugi::xml_node entry : document.child("settings").children("entry")) {
        entries[entry.attribute("key").value()] = entry.attribute("value").value();
    }
    return entries;
}

/// One value that is not a whole number in the range of an int loses only itself: its key reads as its
/// default, as if it were absent.
Values numbers(const Entries& entries, const std::string& file) {
    Values values;
    for (const auto& [key, text] : entries) {
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc{} && end == text.data() + text.size()) {
            values[key] = value;
        } else {
            logWarning("The setting \"%s\" in %s cannot be read as a number: \"%s\"; its default applies",
                       key.c_str(), file.c_str(), text.c_str());
        }
    }
    return values;
}

Entries texts(const Values& values) {
    Entries entries;
    for (const auto& [key, value] : values) entries[key] = std::to_string(value);
    return entries;
}

std::string serialise(const Entries& entries) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("settings");
    for (const auto& [key, value] : entries) {
        pugi::xml_node entry = root.append_child("entry");
        entry.append_attribute("key") = key.c_str();
        entry.append_attribute("value") = value.c_str();
    }
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

/// Keeps what lies at the path, under a name of its own beside it. The problem, which names the path, begins
/// the warning.
void setAside(const std::string& path, const std::string& problem) {
    for (int number = 1;; ++number) {
        const std::string aside = path + ".unreadable" + (number > 1 ? "." + std::to_string(number) : "");
        const std::error_code error = renameWithoutReplacing(path, aside);
        if (error == std::errc::file_exists) continue;
        if (error) {
            logWarning("%s, nor set it aside: %s", problem.c_str(), error.message().c_str());
        } else {
            logWarning("%s; setting it aside as %s", problem.c_str(), aside.c_str());
        }
        return;
    }
}

}  // namespace

Settings::Settings(std::string file) : file_(std::move(file)) {
    load();
}

void Settings::load() {
    std::error_code ignored;
    if (!std::filesystem::exists(file_, ignored)) return;

    const auto bytes = readWholeFile(file_);
    if (const auto entries = bytes ? parse(*bytes) : std::nullopt) {
        values_ = numbers(*entries, file_);
        return;
    }
    // A pipe or a folder in the file's place is no more settings than damaged bytes are.
    setAside(file_, "Cannot read the settings in " + file_);
}

bool Settings::getBool(const std::string& key, bool fallback) const {
    return getInt(key, fallback) != 0;
}

int Settings::getInt(const std::string& key, int fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : found->second;
}

void Settings::setBool(const std::string& key, bool value) {
    setInt(key, value);
}

void Settings::setInt(const std::string& key, int value) {
    const auto [entry, isNew] = values_.try_emplace(key, value);
    if (isNew || std::exchange(entry->second, value) != value) {
        unwritten_[key] = value;
        changed_ = true;
    }
}

void Settings::flush() {
    write(false);
}

void Settings::flushBeforeQuit() {
    write(true);
}

void Settings::write(bool beforeQuit) {
    if (!changed_ || file_.empty()) return;
    const auto replace = beforeQuit ? replaceWholeFileBeforeExit : replaceWholeFile;
    // Another game on the same file keeps what it stored, unless this one changed it since. Bytes that are
    // not settings keep nothing, so this game's values stand for all of them.
    const auto rewrite = [this](const std::optional<std::string>& now) {
        auto entries = now ? parse(*now) : Entries{};
        if (!entries) entries = texts(values_);
        for (const auto& [key, value] : unwritten_) (*entries)[key] = std::to_string(value);
        return serialise(*entries);
    };
    std::error_code error = replace(file_, rewrite);
    if (error == FileError::notRegular) {
        const std::string temporary = temporaryFileOf(file_);
        setAside(temporary, "Cannot write the settings through " + temporary);
        error = replace(file_, rewrite);
    }
    // Another game is writing them; it is done by a later step.
    if (error == FileError::locked) return;
    changed_ = false;
    if (!error) unwritten_.clear();
    // After a failure the next change tries again, but does not complain again.
    if (error && !lastWriteFailed_) {
        logWarning("Cannot save the settings in %s: %s", file_.c_str(), error.message().c_str());
    }
    lastWriteFailed_ = static_cast<bool>(error);
}

}  // namespace engine
