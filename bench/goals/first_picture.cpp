/*
 * Launches a program through the shell with a probe preloaded, and reads two numbers from its
 * output: when its picture was shown and how many mebibytes it took. The game and a bare window
 * are launched alternately, and the ratio of their median times is held to a goal. The bare
 * window's memory is also offered to other measurements as a baseline.
 */
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "engine/files/settings.h"
#include "frame/local_manager.h"
#include "goals/goals.h"
#include "goals/report.h"
#include "probes/readings.h"
#include "puppet/temporary_folder.h"

namespace bench {
namespace {

// An odd number, so the median is a measured launch: the 16th fastest of 31.
constexpr int kLaunches = 31;

struct FirstPicture {
    double milliseconds = 0;
    double mebibytes = 0;
};

FirstPicture launch(const std::string& command) {
    const std::string probed = "LD_PRELOAD=" + quoted(FIRST_PICTURE_PROBE) + " " + command;
    const double start = nowInMilliseconds();
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(probed.c_str(), "r"), pclose);
    double shownAt = 0, mebibytes = 0;
    if (!output || std::fscanf(output.get(), "%lf %lf", &shownAt, &mebibytes) != 2) {
        throw std::runtime_error("no picture came from " + command);
    }
    // The probe's time has to come from the same clock as `start`. On return pclose waits for the
    // program to end, so launches never overlap.
    return {shownAt - start, mebibytes};
}

FirstPicture launchBareWindow() {
    return launch(quoted(BARE_WINDOW_PROGRAM) + " " + quoted(BAKED_ASSETS "/loader/logo.png"));
}

// With the consent given, the game starts on its logo.
void giveConsent(const std::filesystem::path& configFolder) {
    engine::Settings settings(configFolder / "lunas-workshop/settings.xml");
    settings.setBool(frame::kConsentKey, true);
    settings.flush();
}

}  // namespace

std::string quoted(const std::string& word) {
    std::string result = "'";
    // Nothing can be escaped within single quotes, so a quote closes the word, adds an escaped
    // quote and opens it again: it's becomes 'it'\''s'.
    for (const char letter : word) result += letter == '\'' ? "'\\''" : std::string(1, letter);
    return result + "'";
}

double bareWindowMebibytes() {
    // The very first launch may have to fill the driver's cache of shaders, which takes more.
    launchBareWindow();
    return launchBareWindow().mebibytes;
}

void measureFirstPicture() {
    const puppet::TemporaryFolder config;
    giveConsent(config.path());
    const std::string command =
        "XDG_CONFIG_HOME=" + quoted(config.path().string()) + " " + quoted(GAME_PROGRAM) + " --size 1024x680";

    // In turns, so that a busy moment slows both.
    std::vector<double> bare, game;
    for (int i = 0; i < kLaunches; ++i) {
        bare.push_back(launchBareWindow().milliseconds);
        game.push_back(launch(command).milliseconds);
    }
    printFigure("first picture of the bare window, median", percentile(bare, 0.5), "ms");
    printFigure("first picture of the game, median", percentile(game, 0.5), "ms");
    printGoal("game to bare window", percentile(game, 0.5) / percentile(bare, 0.5), 1.15, "x");
}

}  // namespace bench
