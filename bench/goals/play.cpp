#include <algorithm>
#include <map>
#include <numeric>
#include <span>
#include <thread>

#include "goals/driver_time.h"
#include "goals/goals.h"
#include "goals/report.h"
#include "goals/tour.h"
#include "probes/readings.h"

using namespace engine;
using namespace frame;

namespace bench {
namespace {

/// A stage is taken to be any five seconds of play.
constexpr std::size_t kStageFrames = 300;
constexpr double kFrameMilliseconds = 1000 * kStep;

/// In milliseconds, frame by frame.
struct ScreenTimes {
    /// The step and the submission of the drawing. Whatever is loaded on the main thread is loaded in there.
    std::vector<double> work;
    /// The same without the time inside the OpenGL driver.
    std::vector<double> ownWork;
    /// The work and the drawing itself, until it is on the screen.
    std::vector<double> whole;
    /// Of all threads.
    std::vector<double> processor;
    /// From the step that makes the screen until its first frame is drawn; the slowest time.
    double build = 0;
};

double mean(std::span<const double> values) {
    return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

double slowestOfAHundred(std::span<const double> values) {
    return percentile({values.begin(), values.end()}, 0.99);
}

double inWorstStage(std::span<const double> times, double (*figure)(std::span<const double>)) {
    const std::size_t length = std::min(kStageFrames, times.size());
    double worst = 0;
    for (std::size_t start = 0; start + length <= times.size(); ++start) {
        worst = std::max(worst, figure(times.subspan(start, length)));
    }
    return worst;
}

std::string nameOf(CURRENTSCENE scene) {
    if (scene == CURRENTSCENE::Logo) return "logo";
    if (scene == CURRENTSCENE::Home) return "home";
    if (scene == CURRENTSCENE::Map) return "map";
    return "level " + std::to_string(static_cast<int>(scene) - static_cast<int>(levelScene(0)));
}

/// Times every frame of a tour.
class TimedTour final {
public:
    explicit TimedTour(Size window) : tour_(window, [this] { runFrame(); }) {}

    const std::map<CURRENTSCENE, ScreenTimes>& run() {
        tour_.goToMap();
        for (int level = 1; level <= kLevelCount; ++level) tour_.playLevel(level);
        return screens_;
    }

private:
    void runFrame() {
        const double start = nowInMilliseconds(), processorAtStart = processorMilliseconds();
        director().step();
        director().display().draw(director().runningScene());
        const double work = nowInMilliseconds() - start;
        const double ownWork = work - takeDriverMilliseconds();
        director().display().present();
        waitUntilDrawn();
        const double whole = nowInMilliseconds() - start;

        ScreenTimes& times = screens_[ScreenManager::getInstance()->type()];
        const Node* screen = MainLayer::getInstance()->getUINode();
        if (std::exchange(lastScreen_, screen) != screen && screen) {
            times.build = std::max(times.build, whole);
        } else if (!tour_.isCovered()) {
            times.work.push_back(work);
            times.ownWork.push_back(ownWork);
            times.whole.push_back(whole);
            times.processor.push_back(processorMilliseconds() - processorAtStart);
        }
        // Play is hurried, but the time under the cover is what the game has for loading ahead.
        if (tour_.isCovered()) {
            std::this_thread::sleep_for(
                std::chrono::duration<double, std::milli>(kFrameMilliseconds - whole));
        }
    }

    std::map<CURRENTSCENE, ScreenTimes> screens_;
    const Node* lastScreen_ = nullptr;
    Tour tour_;
};

}  // namespace

void measurePlay(Size window) {
    TimedTour tour(window);
    for (const auto& [scene, times] : tour.run()) {
        const std::string name = nameOf(scene) + ": ";
        printGoal(name + "build", times.build, 250, "ms");
        printGoal(name + "step and submission, mean of the busiest stage", inWorstStage(times.work, mean), 1,
                  "ms");
        printFigure(name + "the same without the driver's share", inWorstStage(times.ownWork, mean), "ms");
        printGoal(name + "longest step and submission", std::ranges::max(times.work), 16, "ms");
        printGoal(name + "99 of 100 whole frames, worst stage", inWorstStage(times.whole, slowestOfAHundred),
                  16.7, "ms");
        printFigure(name + "whole frame, mean of the busiest stage", inWorstStage(times.whole, mean), "ms");
        printFigure(name + "processor time of a frame, likewise", inWorstStage(times.processor, mean), "ms");
    }
}

}  // namespace bench
