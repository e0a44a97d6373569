// The customer-service panel tells a parent where this very run keeps its settings, as the desktop finds that
// place from the user's environment.
#include "engine/files/whole_file.h"
#include "engine/text/label.h"
#include "host/desktop/places.h"
#include "host/desktop/pretend_user.h"
#include "support/game_fixture.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using namespace engine;
using testing::HasSubstr;
using testing::Not;
using testing::Optional;

class ServicePanel : public support::GameFixture {
protected:
    /// The answer as it reads, without the joiners that keep the path's lines from breaking.
    std::string afreshAnswer(const std::optional<fs::path>& settings) {
        launch({.scene = frame::CURRENTSCENE::Home, .home = folder_.path(), .settingsFile = settings});
        tap("kefu");
        pass(0.6_s);
        std::string text = dynamic_cast<Label&>(*shown("help_afresh")).text();
        constexpr std::string_view kJoiner = "\u2060";
        for (std::size_t joiner; (joiner = text.find(kJoiner)) != text.npos;)
            text.erase(joiner, kJoiner.size());
        return text;
    }

    puppet::TemporaryFolder folder_;
};

TEST_F(ServicePanel, NamesTheSettingsFileThatTheGameWrites) {
    const struct {
        std::string configHome;
        fs::path expected;
    } cases[] = {
        {"", folder_.path() / ".config/lunas-workshop/settings.xml"},
        {(folder_.path() / "elsewhere").string(), folder_.path() / "elsewhere/lunas-workshop/settings.xml"},
    };
    for (const auto& [configHome, expected] : cases) {
        PretendUser user(folder_.path());
        user.setVariable("XDG_CONFIG_HOME", configHome);
        ASSERT_EQ(settingsFile(), expected);

        EXPECT_THAT(afreshAnswer(settingsFile()), HasSubstr("\n" + expected.string())) << configHome;
        // The language that the game took from the host is already stored there.
        EXPECT_THAT(readWholeFile(expected), Optional(HasSubstr(R"(key="language")"))) << configHome;
        fs::remove_all(expected.parent_path());
    }
}

TEST_F(ServicePanel, SaysSoWhenNothingIsKept) {
    const std::string answer = afreshAnswer(fs::path());
    EXPECT_THAT(answer, Not(HasSubstr("settings.xml")));
    EXPECT_THAT(answer, HasSubstr("keeps no settings"));
    EXPECT_FALSE(fs::exists(folder_.path() / ".config"));
}

}  // namespace
}  // namespace host
