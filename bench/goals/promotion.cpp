// The home screen while the promotion server sends what is costly to take in.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <thread>

#include "engine/platform/frame_loop.h"
#include "engine/render/display.h"
#include "frame/game_app.h"
#include "goals/goals.h"
#include "goals/report.h"
#include "probes/readings.h"
#include "promo/app_manager.h"
#include "support/player.h"

using namespace engine;
using namespace frame;

namespace bench {
namespace {

/// The screen is built and has settled by then: the lists are held back until it.
constexpr Seconds kSettling = 2;
constexpr Seconds kWatched = 8;
constexpr double kFrameMilliseconds = 1000 * kStep;
constexpr Size kWindow{1024, 680};
/// The promotion server, run as a program of its own, whose answers change from 503s to the case's on
/// `serve`.
class PromotionServer final {
public:
    // Starts the server with two pipes, one to its standard input and one from its standard
    // output. It has to print two lines before anything else goes on: its address, then the size
    // of an icon file. The constructor blocks until both are there or the output ends.
    explicit PromotionServer(std::vector<std::string> arguments) {
        int input[2], output[2];
        if (pipe(input) != 0 || pipe(output) != 0)
            throw std::runtime_error("no pipe for the promotion server");
        process_ = fork();
        if (process_ == 0) {
            dup2(input[0], STDIN_FILENO);
            dup2(output[1], STDOUT_FILENO);
            // The originals are no longer needed after dup2. If the child kept its copy of
            // input[1], it would never see the end of its own input.
            for (const int end : {input[0], input[1], output[0], output[1]}) close(end);
            std::vector<char*> words{const_cast<char*>(PROMOTION_SERVER_PROGRAM)};
            for (std::string& argument : arguments) words.push_back(argument.data());
            words.push_back(nullptr);
            // Returns only if the program could not be started. _exit then leaves without running
            // the exit handlers or flushing the buffers copied from the parent, which finds the
            // pipe closed and the address empty.
            execv(PROMOTION_SERVER_PROGRAM, words.data());
            _exit(127);
        }
        // The parent's copies of the child's ends. With output[1] still open here, readLine would
        // wait for ever on a server that had ended without a word.
        close(input[0]);
        close(output[1]);
        toServer_ = fdopen(input[1], "w");
        std::FILE* fromServer = fdopen(output[0], "r");
        address_ = readLine(fromServer);
        // The leading 0 lets an empty line count as 0 where stod would throw, and does not change
        // a number: "0512" is still 512.
        iconBytes_ = std::stod("0" + readLine(fromServer));
        std::fclose(fromServer);
        if (address_.empty()) throw std::runtime_error("the promotion server did not start");
    }
    // A copy would close the same stream and wait for the same process a second time.
    PromotionServer(const PromotionServer&) = delete;
    PromotionServer& operator=(const PromotionServer&) = delete;
    ~PromotionServer() {
        // Closing the pipe is what tells the server to finish, so it has to come before the wait,
        // which lasts until the process has ended.
        std::fclose(toServer_);
        waitpid(process_, nullptr, 0);
    }

    const std::string& address() const { return address_; }
    double iconBytes() const { return iconBytes_; }
    void serve() {
        std::fputs("serve\n", toServer_);
        // A stream to a pipe is buffered in full, so without the flush the word would stay in this
        // process.
        std::fflush(toServer_);
    }

private:
    static std::string readLine(std::FILE* file) {
        std::string line;
        for (int c = std::fgetc(file); c != EOF && c != '\n'; c = std::fgetc(file))
            line += static_cast<char>(c);
        return line;
    }

    pid_t process_ = -1;
    std::FILE* toServer_ = nullptr;
    std::string address_;
    double iconBytes_ = 0;
};

// A list that has not been loaded counts as missing icons, but a loaded list without apps passes.
bool hasEveryIcon() {
    const promo::AppManager& manager = *promo::AppManager::getInstance();
    for (const promo::AppList list : {promo::AppList::Exit, promo::AppList::New, promo::AppList::Hot}) {
        if (!manager.isLoaded(list)) return false;
        for (const promo::APP_TYPE& app : manager.apps(list)) {
            if (!app.icon) return false;
        }
    }
    return true;
}

struct HomeTimes {
    /// Each step with the submission of its drawing, in milliseconds.
    std::vector<double> work;
    /// When the last icon was in, or 0 if one was missing at the end.
    Seconds allIconsIn = 0;
};

/// Watches the home screen at 60 frames a second, from the moment the lists are served.
HomeTimes watchHome(PromotionServer& server) {
    HomeTimes times;
    // Declared before the player, which gets a bare pointer to it, so that the display is
    // destroyed last.
    const auto display = Display::openWindow({.size = kWindow, .format = applicationInit().surfaceFormat()});
    support::Player player;
    bool watching = false;
    int frames = 0;
    player.launch({.scene = CURRENTSCENE::Home,
                   .size = kWindow,
                   .server = server.address(),
                   .display = display.get(),
                   .runStep = [&] {
                       const double start = nowInMilliseconds();
                       director().step();
                       director().display().draw(director().runningScene());
                       // Taken before present, so that neither that nor the sleep below counts as
                       // work.
                       const double work = nowInMilliseconds() - start;
                       director().display().present();
                       if (watching) {
                           times.work.push_back(work);
                           ++frames;
                           // Set once, at the first frame that finds all icons there. It counts
                           // frames, not clock time: frame 90 stands for 1.5 s even if some frames
                           // ran late.
                           if (times.allIconsIn == 0 && hasEveryIcon()) times.allIconsIn = frames * kStep;
                       }
                       // Negative after a frame that took longer than its share, and the sleep
                       // then returns at once. A frame of 20 ms leaves about -3.3 ms, which later
                       // frames do not make up for.
                       const double rest = kFrameMilliseconds - (nowInMilliseconds() - start);
                       std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(rest));
                   }});
    prepareForRealPlay(director());
    player.pass(kSettling);
    // The lists are released only once the screen has settled, and recording starts right after,
    // so the work of building the screen stays out of the times.
    server.serve();
    watching = true;
    player.pass(kWatched);
    return times;
}

void reportSteps(const std::string& name, const HomeTimes& times) {
    printFigure(name + ": 95 of 100 steps", percentile(times.work, 0.95), "ms");
    printGoal(name + ": longest step", std::ranges::max(times.work), 16, "ms");
}

// If an icon was still missing at the end, the full 8 s are reported. That is not under the limit
// of 8, so the goal is missed.
void reportIcons(const std::string& name, const HomeTimes& times) {
    reportSteps(name, times);
    // Under the watch, or they would not have been measured.
    printGoal(name + ": every icon in after", times.allIconsIn == 0 ? kWatched : times.allIconsIn, kWatched,
              "s");
}

}  // namespace

void measurePromotion() {
    // Each case names the total over the three lists: 9 apps per list make 27 icons.
    const struct {
        const char* name;
        int appsPerList;
        int side;
    } iconCases[] = {{"27 icons of 256 pixels", 9, 256},
                     {"27 icons of 2000 pixels", 9, 2000},
                     {"3 icons of 2048 pixels", 1, 2048}};
    for (const auto& each : iconCases) {
        // A fresh server for each case, ended at the close of the loop's body before the next one
        // starts.
        PromotionServer server({"icons", std::to_string(each.side), std::to_string(each.appsPerList)});
        printFigure(std::string(each.name) + ": the file of each", server.iconBytes() / (1 << 20), "MiB");
        reportIcons(each.name, watchHome(server));
    }

    PromotionServer server({"brackets"});
    reportSteps("3 lists of 4 MiB of nested brackets", watchHome(server));
}

}  // namespace bench
