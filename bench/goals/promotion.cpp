// The home screen while the promotion server sends what is costly to take in.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <thread>

#include "engine/platform/frame_loop.h"
#include "engine/render/display.h"
#include "engine/render/image.h"
#include "frame/game_app.h"
#include "goals/goals.h"
#include "goals/report.h"
#include "probes/readings.h"
#include "promo/app_manager.h"
#include "support/loopback_server.h"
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
/// The largest answer that the game takes is 4 MiB.
constexpr std::size_t kNestingDepth = (2 << 20) - 64;

const char* const kLists[] = {"/port/api/appList?type=1", "/port/api/appList?type=2",
                              "/port/api/appList?type=5"};

/// One that packs about as badly as a photo, so that decoding it costs what it would.
std::string iconOfSide(int side) {
    Image image(side, side);
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const auto mix = [&](int a, int b) {
                return static_cast<std::uint8_t>((a * column + b * row) ^ (row >> 3));
            };
            image.at(column, row) = {mix(3, 1), mix(1, 5), mix(7, 2), 255};
        }
    }
    return image.toPng();
}

/// Each list with so many apps, whose icons are all the same picture.
void serveApps(support::LoopbackServer& server, int appsPerList, const std::string& icon) {
    server.answer("/icon", icon);
    for (const char* list : kLists) {
        std::string apps;
        for (int number = 0; number < appsPerList; ++number) {
            const std::string name =
                std::string(1, list[std::string_view(list).size() - 1]) + "app" + std::to_string(number);
            apps += (apps.empty() ? "" : ",") + (R"({"app_name":")" + name + R"(","app_link":"store?id=)" +
                                                 name + R"(","app_image":")" + server.address() + "/icon\"}");
        }
        server.answer(list, R"({"data":{"apps":[)" + apps + "]}}");
    }
}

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
HomeTimes watchHome(support::LoopbackServer& server, const std::function<void()>& serve) {
    for (const char* list : kLists) server.answer(list, "", 503);
    HomeTimes times;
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
                       const double work = nowInMilliseconds() - start;
                       director().display().present();
                       if (watching) {
                           times.work.push_back(work);
                           ++frames;
                           if (times.allIconsIn == 0 && hasEveryIcon()) times.allIconsIn = frames * kStep;
                       }
                       const double rest = kFrameMilliseconds - (nowInMilliseconds() - start);
                       std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(rest));
                   }});
    prepareForRealPlay(director());
    player.pass(kSettling);
    serve();
    watching = true;
    player.pass(kWatched);
    return times;
}

void reportSteps(const std::string& name, const HomeTimes& times) {
    printFigure(name + ": 95 of 100 steps", percentile(times.work, 0.95), "ms");
    printGoal(name + ": longest step", std::ranges::max(times.work), 16, "ms");
}

void reportIcons(const std::string& name, const HomeTimes& times) {
    reportSteps(name, times);
    // Under the watch, or they would not have been measured.
    printGoal(name + ": every icon in after", times.allIconsIn == 0 ? kWatched : times.allIconsIn, kWatched,
              "s");
}

}  // namespace

void measurePromotion() {
    const struct {
        const char* name;
        int appsPerList;
        int side;
    } iconCases[] = {{"27 icons of 256 pixels", 9, 256},
                     {"27 icons of 2000 pixels", 9, 2000},
                     {"3 icons of 2048 pixels", 1, 2048}};
    for (const auto& each : iconCases) {
        support::LoopbackServer server;
        const std::string icon = iconOfSide(each.side);
        printFigure(std::string(each.name) + ": the file of each",
                    static_cast<double>(icon.size()) / (1 << 20), "MiB");
        reportIcons(each.name, watchHome(server, [&] { serveApps(server, each.appsPerList, icon); }));
    }

    support::LoopbackServer server;
    const std::string brackets = std::string(kNestingDepth, '[') + std::string(kNestingDepth, ']');
    reportSteps("3 lists of 4 MiB of nested brackets", watchHome(server, [&] {
                    for (const char* list : kLists) server.answer(list, brackets);
                }));
}

}  // namespace bench
