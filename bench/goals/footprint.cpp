// What the game takes of the machine: memory, the processor while minimised, and the disk.
#include <SDL_events.h>

#include <filesystem>

#include "frame/game_app.h"
#include "goals/goals.h"
#include "goals/report.h"
#include "goals/tour.h"
#include "host/game_window.h"
#include "probes/readings.h"

using namespace engine;

namespace bench {
namespace {

constexpr int kRounds = 20;
/// The first round draws every frame. The others draw one a second, or they would take an hour.
constexpr int kStepsPerLaterFrame = 60;

// The time is checked only between frames, so the last frame may run past the end.
void runFor(FrameLoop& loop, double milliseconds) {
    for (const double end = nowInMilliseconds() + milliseconds; nowInMilliseconds() < end;) loop.runFrame();
}

}  // namespace

void measureMemory() {
    const double bare = bareWindowMebibytes();
    printFigure("peak of the bare window", bare, "MiB");

    int round = 1;
    long steps = 0;
    Tour tour(frame::kDesignSize, [&] {
        director().step();
        // In round 1 the first condition fails, so every step goes on to be drawn and `steps`
        // stays 0. From round 2 on it counts, and only steps 60, 120 and so on are drawn. The game
        // itself is stepped either way, as the tour relies on it.
        if (round > 1 && ++steps % kStepsPerLaterFrame != 0) return;
        director().display().draw(director().runningScene());
        director().display().present();
        waitUntilDrawn();
    });
    tour.goToMap();

    double afterSecondRound = 0;
    for (; round <= kRounds; ++round) {
        for (int level = 1; level <= kLevelCount; ++level) tour.playLevel(level);
        if (round == 1)
            printGoal("peak over all levels, above that", peakResidentMebibytes() - bare, 55, "MiB");
        // The baseline is taken after two full rounds, so what the first visits load and keep does
        // not count as growth.
        if (round == 2) afterSecondRound = residentMebibytes();
    }
    printGoal("growth from the 2nd to the 20th round", residentMebibytes() - afterSecondRound, 5, "MiB");
}

void measureMinimised() {
    Host noHost;
    host::GameWindow window(frame::applicationInit(), noHost,
                            {.assetFolder = BAKED_ASSETS, .settingsFile = {}, .size = frame::kDesignSize});
    window.loop().launch();
    frame::ScreenManager::getInstance()->changeScene(frame::CURRENTSCENE::Home, false);
    // Two seconds for the launch and the home screen's loading to pass before the window is
    // minimised.
    runFor(window.loop(), 2000);

    // There may be no window manager to do it.
    SDL_Event minimised{};
    minimised.window.type = SDL_WINDOWEVENT;
    minimised.window.event = SDL_WINDOWEVENT_MINIMIZED;
    SDL_PushEvent(&minimised);
    // The event is only queued so far. These frames let it be handled before the clocks start.
    runFor(window.loop(), 500);

    const double start = nowInMilliseconds(), processorAtStart = processorMilliseconds();
    runFor(window.loop(), 5000);
    // Processor time over elapsed time: 50 ms within 5000 ms gives 0.01, printed as 1 %, which
    // already misses the goal of under 1.
    const double share = (processorMilliseconds() - processorAtStart) / (nowInMilliseconds() - start);
    printGoal("use of one core while minimised, with music playing", 100 * share, 1, "%");
}

void measureAssets() {
    double bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(BAKED_ASSETS)) {
        // Adds up the lengths of the files, not the blocks they occupy on the disk. Directories
        // are walked through but add nothing themselves.
        if (entry.is_regular_file()) bytes += static_cast<double>(entry.file_size());
    }
    printGoal("baked assets", bytes / (1024 * 1024), 40, "MiB");
}

}  // namespace bench
