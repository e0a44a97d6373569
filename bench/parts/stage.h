#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

#include "engine/core/director.h"
#include "engine/files/asset_paths.h"
#include "engine/platform/heap.h"
#include "engine/render/display.h"
#include "engine/scene/node.h"
#include "goals/driver_time.h"
#include "probes/readings.h"

namespace engine {

constexpr int kFrameCount = 300;

/// A director with an empty scene.
class Stage final {
public:
    explicit Stage(const std::string& assetFolder = BAKED_ASSETS) : director_({.assetFolder = assetFolder}) {
        keepHeapLean();
        director_.assets().addSearchPath("particle");
        director_.runScene(create<Node>());
    }

    Node& scene() { return *director_.runningScene(); }

    /// Adds the node at one of many places that are spread over the window.
    void scatter(Node* node) {
        const std::size_t index = scene().childCount();
        node->setPosition({static_cast<float>(index * 97 % 1024), static_cast<float>(index * 59 % 680)});
        scene().addChild(node);
    }

    /// Times `change`, a step and the submission of a frame. Presenting, where the driver draws, is left out.
    void measure(
        benchmark::State& state, const std::function<void()>& change = [] {}) {
        Display& display = director_.display();
        display.draw(&scene());
        bench::takeDriverMilliseconds();
        for (auto _ : state) {
            display.present();
            bench::waitUntilDrawn();
            const auto start = Clock::now();
            change();
            director_.step();
            display.draw(&scene());
            state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        }
        state.counters["driver_ms"] = {bench::takeDriverMilliseconds(), benchmark::Counter::kAvgIterations};
        state.counters["batches"] = display.batchCount();
        state.counters["draws"] = display.drawCount();
    }

private:
    using Clock = std::chrono::steady_clock;

    Director director_;
};

/// The settings for a benchmark that uses `Stage::measure`.
inline void frameByFrame(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()->Iterations(kFrameCount)->Unit(benchmark::kMillisecond);
}

}  // namespace engine
