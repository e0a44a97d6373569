// What the engine itself costs, on scenes made for the purpose.
#include <benchmark/benchmark.h>

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/particles/particle_system.h"
#include "engine/render/prepared_picture.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "stage.h"

namespace engine {
namespace {

constexpr int kSpriteCount = 500;
constexpr std::size_t kParticleCount = 2000;

// The goal is under 1 ms.
void spritesAndParticles(benchmark::State& state) {
    Stage stage;
    for (int i = 0; i < kSpriteCount; ++i) {
        auto* sprite = create<Sprite>("star.png");
        // An endless turn, so that every sprite's transform changes from step to step and none can
        // be drawn as if it stood still.
        sprite->run(forever(rotateBy(1.0_s, 90)));
        stage.scatter(sprite);
    }

    std::vector<Ref<ParticleSystem>> effects;
    const auto particleCount = [&] {
        std::size_t count = 0;
        for (const auto& effect : effects) count += effect->particleCount();
        return count;
    };
    // Each emitter gets the time to reach its steady number.
    for (std::size_t tries = 0; particleCount() < kParticleCount && tries < kParticleCount; ++tries) {
        stage.scatter(effects.emplace_back(create<ParticleSystem>("particle_guide.plist")));
        // Half a second of game time. The effects added before go on running too, so the count is
        // taken anew after each one.
        for (int step = 0; step < 30; ++step) director().step();
    }

    stage.measure(state);
    // The number really reached, which may lie above 2000, as whole effects are added.
    state.counters["particles"] = static_cast<double>(particleCount());
}

void brushStrokeOnAWindowSizedPicture(benchmark::State& state) {
    constexpr int kBrushSide = 60;
    Stage stage;
    Image canvas(1024, 680, kWhite);
    auto* sprite = create<Sprite>();
    sprite->setImage(canvas);
    stage.scatter(sprite);

    int stroke = 0;
    stage.measure(state, [&] {
        ++stroke;
        for (int row = 0; row < kBrushSide; ++row) {
            // The square moves one pixel right and down with each frame. It must stay within the
            // picture: at stroke 620 its last row is 679, the lowest of the 680.
            std::fill_n(&canvas.at(stroke, stroke + row), kBrushSide, kBlack);
        }
        // The whole canvas is handed over again, though only the brush's 3600 pixels were written.
        sprite->setImage(canvas);
    });
}

void typingADialogue(benchmark::State& state) {
    const std::string words = "Don't worry, Mum. I'll sew it into a summer dress, with flowers all over it!";
    Stage stage;
    auto* label = create<Label>(words);
    label->setArea({640, 92});
    stage.scatter(label);

    std::size_t typed = 0;
    // One letter more each frame. At the full length the remainder is 0, so the text starts again
    // from empty. The whole text is passed along each time, next to the part typed so far.
    stage.measure(state, [&] { label->setTypedText(words.substr(0, ++typed % words.size()), words); });
}

// A decoded pop-up panel as a picture thread readies it: soft edges, an opaque middle, a window in it.
void preparingAPanel(benchmark::State& state) {
    Image panel(1632, 1350);
    for (int y = 40; y < 1310; ++y) {
        for (int x = 40; x < 1592; ++x) panel.at(x, y) = {200, 150, 90, 255};
        // Alpha rises from 0 at the outer edge to 234 at x = 39, next to the opaque middle, and so
        // fits a byte. Both sides are mirrored.
        for (int x = 0; x < 40; ++x)
            panel.at(x, y) = panel.at(1631 - x, y) = {200, 150, 90, static_cast<std::uint8_t>(6 * x)};
    }
    for (int y = 300; y < 700; ++y) std::fill_n(&panel.at(600, y), 400, Color{90, 160, 220, 120});
    // Needs no stage, as nothing is drawn. DoNotOptimize keeps the compiler from dropping the
    // unused result.
    for (auto _ : state) benchmark::DoNotOptimize(PreparedPicture::of(panel, 0));
}

BENCHMARK(preparingAPanel)->Unit(benchmark::kMillisecond);
BENCHMARK(spritesAndParticles)->Apply(frameByFrame);
BENCHMARK(brushStrokeOnAWindowSizedPicture)->Apply(frameByFrame);
BENCHMARK(typingADialogue)->Apply(frameByFrame);

}  // namespace
}  // namespace engine
