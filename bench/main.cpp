// Measures the goals of docs/performance.md: `bench` all of them, `bench SECTION` some.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

#include "goals/goals.h"
#include "goals/report.h"

namespace bench {
namespace {

struct Section {
    std::string name;
    void (*measure)();
};

// The names are both the command line's arguments and the headings, and the order is that of a
// full run.
const Section kSections[] = {
    {"start", measureFirstPicture},
    {"play-small",
     [] {
         measurePlay({1024, 680});
     }},
    {"play-large",
     [] {
         measurePlay({1920, 1080});
     }},
    {"memory", measureMemory},
    {"minimised", measureMinimised},
    {"assets", measureAssets},
    {"policy", measurePolicyDialog},
    {"promotion", measurePromotion},
    {"parts", [] { benchmark::RunSpecifiedBenchmarks(); }},
};

// A process each, so that none finds anything loaded by another.
bool runEverySection() {
    // The resolved path of the running program, so the children start whatever directory or name
    // it was called by.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    bool allMet = true;
    for (const Section& section : kSections) {
        // Unlike &&, &= still runs the remaining sections after one has failed. A child that
        // misses a goal, throws or crashes returns something other than 0.
        allMet &= std::system((quoted(self) + " " + section.name).c_str()) == 0;
    }
    return allMet;
}

// The result covers the goals printed in this process. A section that prints none, such as
// "parts", therefore succeeds once it has run.
bool runSection(const std::string& name) {
    for (const Section& section : kSections) {
        if (section.name != name) continue;
        printHeading(name);
        section.measure();
        return allGoalsMet();
    }
    std::fputs("The sections are:", stderr);
    for (const Section& section : kSections) std::fprintf(stderr, " %s", section.name.c_str());
    std::fputs("\n", stderr);
    return false;
}

void chooseDrivers() {
    // As setenv's overwrite argument, 0 keeps a value that the caller has already set, so each of
    // these choices can be changed from outside.
    constexpr int kUnlessSet = 0;
    setenv("SDL_AUDIODRIVER", "dummy", kUnlessSet);
    // A frame is timed without the wait for the screen's refresh.
    setenv("SDL_RENDER_VSYNC", "0", kUnlessSet);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", kUnlessSet);
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", kUnlessSet);
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    // Takes the benchmark library's own flags out of argv, so that argv[1] is then the section's
    // name.
    benchmark::Initialize(&argc, argv);
    // Has to come before SDL is first used. The children of a full run inherit these settings.
    bench::chooseDrivers();
    try {
        return (argc > 1 ? bench::runSection(argv[1]) : bench::runEverySection()) ? EXIT_SUCCESS
                                                                                  : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
