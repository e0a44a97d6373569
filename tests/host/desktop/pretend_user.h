#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "engine/files/whole_file.h"
#include "support/eventually.h"

namespace host {

/// While one exists, the user's home is a test's folder, and the browser and the mail program only note their
/// arguments.
class PretendUser final {
public:
    explicit PretendUser(const std::filesystem::path& home) : note_(home / "started") {
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) setVariable(name, "");
        setVariable("HOME", home);
        setVariable("PATH", home / "bin");
        std::filesystem::create_directories(home / "bin");
        for (const char* program : {"bin/xdg-open", "bin/xdg-email"}) {
            std::ofstream(home / program) << "#!/bin/sh\n"
                                          << R"(printf '[%s]' "${0##*/}" "$@" >> "$HOME/started")" << '\n';
            std::filesystem::permissions(home / program, std::filesystem::perms::owner_all);
        }
    }
    ~PretendUser() {
        for (const auto& [name, value] : formerVariables_) {
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        }
    }

    void setVariable(const char* name, const std::string& value) {
        const char* former = std::getenv(name);
        formerVariables_.emplace(name, former ? std::optional<std::string>(former) : std::nullopt);
        setenv(name, value.c_str(), 1);
    }

    /// Waits for a program to start, and gives its words, each in brackets.
    std::string takeStarted() const {
        const auto noted = [this] { return engine::readWholeFile(note_).value_or(""); };
        EXPECT_TRUE(support::eventually([&] { return noted().ends_with(']'); }));
        const std::string words = noted();
        std::filesystem::remove(note_);
        return words;
    }

private:
    std::filesystem::path note_;
    std::map<std::string, std::optional<std::string>> formerVariables_;
};

}  // namespace host
