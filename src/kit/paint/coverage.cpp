#include "kit/paint/coverage.h"

#include <bit>
#include <cstring>

#include "engine/render/image.h"

using namespace engine;

namespace kit {
namespace {

constexpr int kAlphaShift = std::countr_zero(std::bit_cast<std::uint32_t>(Color{0, 0, 0, 1}));
// This runs on every move of a pencil. Whole words, in runs of a fixed length and with no branch, let the
// compiler compare several pixels at once.
constexpr std::size_t kRun = 64;

std::uint32_t wordOf(const Color& pixel) {
    std::uint32_t word;
    std::memcpy(&word, &pixel, sizeof word);
    return word;
}

int shows(std::uint32_t word) {
    return static_cast<int>(word >> kAlphaShift & 0xff) >= kFaintestAlpha;
}

struct Tally {
    int counted = 0;
    int matching = 0;

    void add(std::uint32_t own, std::uint32_t wanted) {
        const int counts = shows(own) | shows(wanted);
        counted += counts;
        matching += counts & (own == wanted);
    }
};

}  // namespace

float matchingPercent(const Image& canvas, const Image& target) {
    const auto own = canvas.pixels(), wanted = target.pixels();
    Tally tally;
    std::size_t done = 0;
    for (; done + kRun <= own.size(); done += kRun) {
        for (std::size_t i = 0; i < kRun; ++i) tally.add(wordOf(own[done + i]), wordOf(wanted[done + i]));
    }
    for (; done < own.size(); ++done) tally.add(wordOf(own[done]), wordOf(wanted[done]));
    return tally.counted > 0 ? static_cast<float>(tally.matching) / tally.counted * 100 : 0;
}

}  // namespace kit
