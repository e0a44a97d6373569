// The menu entry of an installation, under prefixes that hold what a shell or the entry format takes for its
// own.

#include <cstring>
#include <optional>
#include <sstream>
#include <string_view>

#include "engine/engine_fixture.h"
#include "engine/files/whole_file.h"
#include "host/desktop/child_process.h"

namespace host {
namespace {

using Words = std::vector<std::string>;

/// What a launcher runs for an Exec value that is one quoted argument, read as the entry format says; nothing
/// where the value breaks a rule of the format.
std::optional<std::string> programOf(std::string_view value) {
    std::string text;
    for (std::size_t at = 0; at < value.size(); ++at) {
        if (value[at] != '\\') {
            text += value[at];
            continue;
        }
        switch (++at < value.size() ? value[at] : '\0') {
            case 's': text += ' '; break;
            case 'n': text += '\n'; break;
            case 't': text += '\t'; break;
            case 'r': text += '\r'; break;
            case '\\': text += '\\'; break;
            default: return std::nullopt;
        }
    }
    // Field codes come next; the only one that is allowed in a quoted argument is %%.
    std::string fields;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '%' && (++at == text.size() || text[at] != '%')) return std::nullopt;
        fields += text[at];
    }
    if (fields.size() < 2 || fields.front() != '"' || fields.back() != '"') return std::nullopt;
    std::string program;
    for (std::size_t at = 1; at + 1 < fields.size(); ++at) {
        char character = fields[at];
        if (character == '\\') {
            character = fields[++at];
            if (at + 1 == fields.size() || !std::strchr("\"`$\\", character)) return std::nullopt;
        } else if (std::strchr("\"`$", character)) {
            return std::nullopt;
        }
        program += character;
    }
    return program;
}

class MenuEntry : public engine::EngineFixture {
protected:
    struct Run {
        std::optional<int> code;
        std::string output;
    };

    Run run(const Words& words) const {
        ChildProcess program(words, folder() / "output.log");
        const auto code = program.exitCode();
        return {code, program.output()};
    }

    void expectToRun(const std::string& entry, const std::string& program) const {
        const Run validation = run({"desktop-file-validate", entry});
        EXPECT_TRUE(validation.code == 0 && validation.output.empty()) << validation.output;
        std::istringstream lines(engine::readWholeFile(entry).value_or(""));
        std::string line;
        while (std::getline(lines, line) && !line.starts_with("Exec=")) {
        }
        EXPECT_EQ(programOf(std::string_view(line).substr(std::strlen("Exec="))), program) << line;
    }
};

TEST_F(MenuEntry, AnInstallationRunsItsOwnProgramWhateverThePrefixHolds) {
    for (const char* name : {"a $HOME b", R"("q" 's' `t`)", "100% %u", "semi;colon ~ #&|<>*?()", "héllo 世界",
                             "tab\there\nline"}) {
        SCOPED_TRACE(name);
        const std::string prefix = folder() / name;
        const Run installation = run(
            {LUNA_CMAKE, "--install", LUNA_BUILD_FOLDER, "--prefix", prefix, "--component", "menu_entry"});
        ASSERT_EQ(installation.code, 0) << installation.output;
        expectToRun(prefix + "/share/applications/lunas-workshop.desktop", prefix + "/bin/lunas-workshop");
    }
}

// The installation itself cannot go where a backslash is, but the entry could say it.
TEST_F(MenuEntry, BackslashesCanBeNamedTooAndControlCharactersAreRefused) {
    const std::string writer = folder() / "write_entry.cmake";
    const std::string entry = folder() / "entry.desktop";
    std::ofstream(writer) << "include(\"" LUNA_MENU_ENTRY_SCRIPT "\")\n"
                          << "menu_entry_exec(\"${PROGRAM}\" exec)\n"
                          << "file(WRITE \"${ENTRY}\" \"[Desktop Entry]\\nType=Application\\nName=Luna's "
                             "Workshop\\nExec=${exec}\\n\")\n";
    const auto write = [&](const std::string& program) {
        return run({LUNA_CMAKE, "-DPROGRAM=" + program, "-DENTRY=" + entry, "-P", writer});
    };
    for (const char* program : {R"(/opt/back\slash \s \\n \"\$x %% \%;y)", "/opt/\\"}) {
        SCOPED_TRACE(program);
        const Run writing = write(program);
        ASSERT_EQ(writing.code, 0) << writing.output;
        expectToRun(entry, program);
    }
    const Run refusal = write("/opt/bell\a");
    EXPECT_NE(refusal.code, 0);
    EXPECT_THAT(refusal.output, testing::HasSubstr("control character 7"));
}

}  // namespace
}  // namespace host
