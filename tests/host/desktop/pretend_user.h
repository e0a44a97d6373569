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

    /// From now on the browser notes its words and then waits, until `letBrowserEnd` gives it a status. One
    /// that waits for a minute gives up with status 1 and notes that.
    void holdBrowser() const {
        std::filesystem::remove(gate());
        std::ofstream(home() / "bin/xdg-open") << R"(#!/bin/sh
printf '[%s]' "${0##*/}" "$@" >> "$HOME/started"
waited=0
until [ -e "$HOME/gate" ]; do
    waited=$((waited + 1))
    if [ $waited -gt 6000 ]; then printf '[gave up]' >> "$HOME/started"; exit 1; fi
    /bin/sleep 0.01
done
read -r status < "$HOME/gate"
exit "$status"
)";
    }
    /// The held browser and each later one end with this status.
    void letBrowserEnd(int status) const {
        // Whole, or the browser might read an empty status.
        std::ofstream(home() / "gate.new") << status << '\n';
        std::filesystem::rename(home() / "gate.new", gate());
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
    std::filesystem::path home() const { return note_.parent_path(); }
    std::filesystem::path gate() const { return home() / "gate"; }

    std::filesystem::path note_;
    std::map<std::string, std::optional<std::string>> formerVariables_;
};

}  // namespace host
