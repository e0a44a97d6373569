// How long the tap that opens the privacy policy takes, and the steps in which its answer arrives, with the
// bundled policy and with the worst answers that a server may give.
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/net/http_client.h"
#include "engine/platform/frame_loop.h"
#include "engine/render/display.h"
#include "frame/bridge/sdk_manager.h"
#include "frame/game_app.h"
#include "goals/goals.h"
#include "goals/report.h"
#include "probes/readings.h"
#include "screens/policy/policy_dialog.h"
#include "screens/policy/policy_manager.h"
#include "support/player.h"

using namespace engine;
using namespace frame;

namespace bench {
namespace {

constexpr Size kWindow{1920, 1080};
constexpr int kTries = 5;
/// What the text's tiles may still take after the first frame.
constexpr int kLaterFrames = 30;
constexpr double kMostAboveBundled = 50;
/// Steps that the answer's text may take to be handed over, at most.
constexpr int kMostStepsToArrive = 600;

/// Fills an answer as large as a server may send, less the JSON around it.
std::string repeated(const std::string& piece, std::size_t bytes = (4 << 20) - 64) {
    std::string text;
    text.reserve(bytes + piece.size());
    while (text.size() + piece.size() <= bytes) text += piece;
    return text;
}

/// Medians of the tries, in milliseconds.
struct Opening {
    /// The tap, in which the dialog lays its text out, and the frame that shows it.
    double tap = 0;
    double layout = 0;
    /// The longest of the frames after it, in which the text's tiles may still be drawn.
    double later = 0;
};

class PolicyBench final {
public:
    PolicyBench()
        : display_(Display::openWindow({.size = kWindow, .format = applicationInit().surfaceFormat()})) {
        player_.launch(
            {.scene = CURRENTSCENE::Home, .size = kWindow, .display = display_.get(), .runStep = [this] {
                 runFrame();
             }});
        prepareForRealPlay(director());
        if (!player_.waitUntil([] { return !policy().getYinSiNeiRong().empty(); }))
            throw std::runtime_error("the bundled policy did not arrive");
        bundled_ = policy().getYinSiNeiRong();
        player_.pass(3);
        // Fonts and the dialog's pictures load on the first opening.
        measureOpening(bundled_);
    }

    Opening measureOpening(const std::string& text) {
        std::vector<double> taps, layouts, later;
        for (int trial = 0; trial < kTries; ++trial) {
            policy().setYinSiNeiRong(text);
            const double start = nowInMilliseconds();
            SDKManager::getInstance()->onYinSiZhengCe();
            layouts.push_back(nowInMilliseconds() - start);
            player_.step();
            taps.push_back(nowInMilliseconds() - start);
            double longest = 0;
            for (int frame = 0; frame < kLaterFrames; ++frame) {
                player_.step();
                longest = std::max(longest, lastFrame_);
            }
            later.push_back(longest);
            player_.view<screens::YinSiZhengCeKuangView>()->removeFromParent();
            player_.pass(1);
        }
        return {percentile(taps, 0.5), percentile(layouts, 0.5), percentile(later, 0.5)};
    }

    /// The median of the longest step from the one in which the answer arrives to the one in which its text
    /// is there, in milliseconds.
    double measureArrival(const std::string& body) {
        std::vector<double> longest;
        for (int trial = 0; trial < kTries; ++trial) {
            policy().setYinSiNeiRong("");
            HttpResponse response{"http_yinsizhengce", true, body, ""};
            // As the HTTP client completes a request, within a step.
            const double start = nowInMilliseconds();
            policy().onResponseCallback(std::move(response));
            player_.step();
            double slowest = nowInMilliseconds() - start;
            for (int steps = 1; policy().getYinSiNeiRong().empty(); ++steps) {
                if (steps == kMostStepsToArrive) throw std::runtime_error("the policy's text did not arrive");
                player_.step();
                slowest = std::max(slowest, lastFrame_);
            }
            longest.push_back(slowest);
        }
        return percentile(longest, 0.5);
    }

    const std::string& bundled() const { return bundled_; }

private:
    static screens::YinSiZhengCeManager& policy() { return *screens::YinSiZhengCeManager::getInstance(); }

    void runFrame() {
        const double start = nowInMilliseconds();
        director().step();
        director().display().draw(director().runningScene());
        director().display().present();
        waitUntilDrawn();
        lastFrame_ = nowInMilliseconds() - start;
    }

    std::unique_ptr<Display> display_;
    support::Player player_;
    std::string bundled_;
    double lastFrame_ = 0;
};

void printOpening(const std::string& name, const Opening& opening) {
    printFigure(name + ": laying the text out, within the tap", opening.layout, "ms");
    printFigure(name + ": the longest of the 30 frames after it", opening.later, "ms");
}

}  // namespace

void measurePolicyDialog() {
    PolicyBench bench;
    const Opening bundled = bench.measureOpening(bench.bundled());
    printFigure("the bundled policy: opening, tap and first frame", bundled.tap, "ms");
    printOpening("the bundled policy", bundled);

    const std::pair<const char*, std::string> answers[] = {
        {"256 KiB of words",
         repeated("<p>Words that go on &amp; on, as legal texts do, line after line.</p>", 256 << 10)},
        {"4 MiB of words", repeated("<p>Words that go on &amp; on, as legal texts do, line after line.</p>")},
        {"one word of 4 MiB", repeated("w")},
        {"4 MiB of line breaks", repeated("<br/>")},
        {"4 MiB of Thai without a space", repeated("กิ่งไม้")},
        {"4 MiB of Chinese", repeated("隐私政策的文字")},
    };
    for (const auto& [name, html] : answers) {
        // As the answer arrives, before any tap.
        screens::YinSiZhengCeManager decoder;
        const double start = nowInMilliseconds();
        decoder.decodeNeiRong(html);
        printFigure(std::string(name) + ": turning the answer into text", nowInMilliseconds() - start, "ms");
        printGoal(std::string(name) + ": the longest step as the answer arrives",
                  bench.measureArrival(R"({"data":{"p_content":")" + html + "\"}}"), 16, "ms");

        const Opening opening = bench.measureOpening(decoder.getYinSiNeiRong());
        printGoal(std::string(name) + ": opening, tap and first frame", opening.tap,
                  bundled.tap + kMostAboveBundled, "ms");
        printOpening(name, opening);
    }
}

}  // namespace bench
