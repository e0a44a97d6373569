// What painting costs, on a canvas of 512 x 512.
#include "engine/render/image.h"
#include "kit/paint/canvas.h"
#include "kit/paint/draw_manager.h"
#include "puppet/temporary_folder.h"
#include "stage.h"

using namespace engine;

namespace kit {
namespace {

constexpr int kSide = 512;
constexpr int kStrokeLength = 40;
constexpr const char* kCanvas = "canvas.png";
constexpr const char* kTargets[] = {"pink.png", "teal.png"};

/// A stage with a sprite that shows a white canvas.
struct Easel {
    Easel() {
        Image(kSide, kSide, kWhite).savePng(folder.path() / kCanvas);
        Image(kSide, kSide, {255, 159, 180}).savePng(folder.path() / kTargets[0]);
        Image(kSide, kSide, {98, 208, 198}).savePng(folder.path() / kTargets[1]);
        sprite = create<Sprite>(kCanvas);
        sprite->setAnchor({});
        stage.scene().addChild(sprite);
    }

    puppet::TemporaryFolder folder;
    Stage stage{folder.path()};
    Sprite* sprite;
};

// The goal is under 1 ms. Each stroke changes the colour under it and refreshes the sprite, which in play
// only every third does; the time includes sending the picture to the display.
void brushStroke(benchmark::State& state, DRAWTYPE type) {
    Easel easel;
    const Canvas canvas{kCanvas, type};
    for (const char* target : kTargets) canvas.percentOf(target);

    int strokes = 0;
    easel.stage.measure(state, [&] {
        DrawManager::getInstance()->setDrawLockNum(2);
        Canvas::beginStroke({200, 256});
        canvas.paint(easel.sprite, {200 + kStrokeLength, 256}, kTargets[++strokes % 2]);
    });
}

// The goal is under 0.3 ms.
void coverageTest(benchmark::State& state) {
    Easel easel;
    const Canvas canvas{kCanvas};
    canvas.paint(easel.sprite, {kSide, kSide}, kTargets[0]);
    for (auto _ : state) benchmark::DoNotOptimize(canvas.percentOf(kTargets[0]));
}

BENCHMARK_CAPTURE(brushStroke, copy, DRAW_COPY)->Apply(frameByFrame);
BENCHMARK_CAPTURE(brushStroke, cover, DRAW_COVER)->Apply(frameByFrame);
BENCHMARK(coverageTest)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kit
