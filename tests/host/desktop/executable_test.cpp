// The real executable, in a real window on a virtual screen, played with the mouse.

#include <sys/stat.h>

#include <sstream>

#include "engine/engine_fixture.h"
#include "engine/files/settings.h"
#include "frame/screen_manager.h"
#include "host/desktop/child_process.h"
#include "support/eventually.h"

namespace host {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using frame::CURRENTSCENE;
using support::eventually;
using testing::HasSubstr;
using Words = std::vector<std::string>;

// Where the buttons are in the design, from its top left.
constexpr Size kDesign{1024, 680};
constexpr Vec2 kAgree{780, 520};
constexpr Vec2 kDisagree{524, 520};
constexpr Vec2 kStart{512, 504};

/// A busy machine slows the game's own time down too.
constexpr auto kPatience = 240s;

class Executable : public EngineFixture {
protected:
    void SetUp() override {
        // Xvfb picks a free display, and prints its number when it is ready.
        const auto readDisplay = [this] {
            std::istringstream lines(screen_.output());
            while (std::getline(lines, display_) && !lines.eof()) {
                if (!display_.empty() && display_.find_first_not_of("0123456789") == display_.npos)
                    return true;
            }
            return false;
        };
        ASSERT_TRUE(eventually(readDisplay)) << screen_.output();
    }

    ChildProcess start(const Words& words, const char* outputName) const {
        Words command{"env",
                      "-u",
                      "WAYLAND_DISPLAY",
                      "DISPLAY=:" + display_,
                      "HOME=" + folder().string(),
                      "XDG_CONFIG_HOME=" + folder().string(),
                      "LC_ALL=C",
                      "LUNA_DEBUG=1",
                      "SDL_VIDEODRIVER=x11",
                      "SDL_AUDIODRIVER=dummy"};
        command.insert(command.end(), words.begin(), words.end());
        return {command, folder() / outputName};
    }

    /// Runs xdotool's commands on the game's window, if there is one. Waiting for it would outlast a game
    /// that quits.
    void onWindow(Words commands) const {
        commands.insert(commands.begin(),
                        {"xdotool", "search", "--onlyvisible", "--name", "Luna's Workshop"});
        start(commands, "xdotool.log").exitCode();
    }

    void resize(float scale) {
        scale_ = scale;
        onWindow(
            {"windowmove", "0", "0", "windowsize", "--sync", pixels(kDesign.width), pixels(kDesign.height)});
    }

    /// A button takes no click until it has arrived, so this clicks on like a child.
    bool clickUntil(ChildProcess& game, Vec2 point, const std::function<bool()>& done) const {
        const auto click = [&] {
            if (done() || game.hasEnded()) return true;
            onWindow({"mousemove", "--window", "%1", pixels(point.x), pixels(point.y), "click", "1", "sleep",
                      "0.2"});
            return false;
        };
        return eventually(click, kPatience) && done();
    }

    static bool hasShown(const ChildProcess& game, CURRENTSCENE scene) {
        return game.output().find("screen " + std::to_string(static_cast<int>(scene)) + '\n') !=
               std::string::npos;
    }

    bool hasAgreed() const {
        return Settings(folder() / "lunas-workshop/settings.xml").getBool("yinsi_agree");
    }

    /// A sanitized game's leak checker now and then crashes by itself once the game has ended well; a leak it
    /// finds, or any other failure, still counts.
    static bool endedWell(ChildProcess& game) {
        if (game.exitCode() == 0) return true;
        const std::string output = game.output();
        return output.find("Tracer caught signal") != output.npos &&
               output.find("LeakSanitizer has encountered a fatal error") != output.npos &&
               output.find("ERROR: LeakSanitizer: detected memory leaks") == output.npos;
    }

private:
    std::string pixels(float units) const { return std::to_string(std::lround(units * scale_)); }

    ChildProcess screen_{
        {"Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset"},
        folder() / "screen.log"};
    std::string display_;
    float scale_ = 1;
};

TEST_F(Executable, IsClickedFromTheConsentToTheMapAcrossAResize) {
    ChildProcess game = start({LUNA_EXECUTABLE, "--size", "1024x680"}, "game.log");
    ASSERT_TRUE(clickUntil(game, kAgree, [&] { return hasAgreed(); })) << game.output();

    resize(0.5f);
    ASSERT_TRUE(clickUntil(game, kStart, [&] { return hasShown(game, CURRENTSCENE::Map); })) << game.output();
    EXPECT_TRUE(hasShown(game, CURRENTSCENE::Logo) && hasShown(game, CURRENTSCENE::Home));

    // This arrives as the same event as closing the window.
    game.askToEnd();
    EXPECT_TRUE(endedWell(game)) << game.output();
    EXPECT_THAT(game.output(), testing::Not(HasSubstr("Missing asset")));
}

TEST_F(Executable, QuitsCleanlyWhenTheParentDisagrees) {
    ChildProcess game = start({LUNA_EXECUTABLE, "--size", "1024x680"}, "game.log");
    ASSERT_TRUE(clickUntil(game, kDisagree, [&] { return game.hasEnded(); })) << game.output();
    EXPECT_TRUE(endedWell(game)) << game.output();
    EXPECT_FALSE(hasAgreed());
}

TEST_F(Executable, StartsWithAPipeInPlaceOfItsSettings) {
    const std::filesystem::path settings = folder() / "lunas-workshop/settings.xml";
    std::filesystem::create_directories(settings.parent_path());
    ASSERT_EQ(mkfifo(settings.c_str(), 0600), 0);

    ChildProcess game = start({LUNA_EXECUTABLE, "--size", "1024x680"}, "game.log");
    ASSERT_TRUE(
        eventually([&] { return game.output().find("setting it aside") != std::string::npos; }, kPatience))
        << game.output();
    EXPECT_EQ(std::filesystem::status(settings.string() + ".unreadable").type(),
              std::filesystem::file_type::fifo);
    ASSERT_TRUE(clickUntil(game, kAgree, [&] { return hasAgreed(); })) << game.output();
    game.askToEnd();
    EXPECT_TRUE(endedWell(game)) << game.output();
}

// Another game on the same settings stores a value while this one runs, before and after this one stores its
// own; each keeps the other's.
TEST_F(Executable, KeepsWhatAnotherGameStoresInTheSameSettings) {
    const std::string file = folder() / "lunas-workshop/settings.xml";
    ChildProcess game = start({LUNA_EXECUTABLE, "--size", "1024x680"}, "game.log");
    // The game stores the language that it found as it starts.
    ASSERT_TRUE(eventually([&] { return Settings(file).getInt("language") == 2; }, kPatience))
        << game.output();

    Settings other(file);
    other.setBool("sound_flag", false);
    other.flush();
    ASSERT_TRUE(clickUntil(game, kAgree, [&] { return hasAgreed(); })) << game.output();
    EXPECT_FALSE(Settings(file).getBool("sound_flag", true));

    other.setInt("language", 13);
    other.flush();
    EXPECT_TRUE(hasAgreed());
    game.askToEnd();
    EXPECT_TRUE(endedWell(game)) << game.output();
    const Settings left(file);
    EXPECT_TRUE(left.getBool("yinsi_agree"));
    EXPECT_FALSE(left.getBool("sound_flag", true));
    EXPECT_EQ(left.getInt("language"), 13);
}

TEST_F(Executable, FailsWithOneLineWhenItCannotRun) {
    for (const Words& words :
         {Words{LUNA_EXECUTABLE, "--size", "huge"}, Words{"DISPLAY=", LUNA_EXECUTABLE}}) {
        ChildProcess game = start(words, "game.log");
        EXPECT_GT(game.exitCode(), 0);
        EXPECT_THAT(game.output(), testing::ContainsRegex("(^|\n)lunas-workshop: [^\n]+\n$"));
    }
}

TEST_F(Executable, RefusesAServerItCouldNeverReachBeforeItStarts) {
    for (const char* server : {"localhost:99999", "javascript:alert(1)", "http:/example.org"}) {
        ChildProcess game = start({LUNA_EXECUTABLE, "--server", server}, "game.log");
        EXPECT_EQ(game.exitCode(), 2) << server;
        EXPECT_THAT(game.output(), testing::MatchesRegex("lunas-workshop: --server: [^\n]+\n")) << server;
    }
}

}  // namespace
}  // namespace host
