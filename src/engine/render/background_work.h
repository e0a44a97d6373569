#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/picture_decoder.h"

namespace engine {

class TextureCache;

/// Work that would hold up a step, such as decoding a downloaded picture or reading a long answer. In real
/// play it is done on the picture threads; otherwise in the next step. What it makes is handed over on the
/// main thread.
class BackgroundWork final {
public:
    explicit BackgroundWork(const TextureCache& pictures) : pictures_(pictures) {}

    /// `make` may run on any thread, and must touch nothing that the main thread uses.
    template <class Product>
    void run(std::function<Product()> make, std::function<void(Product)> handOver) {
        auto job = std::make_shared<Job<Product>>(std::move(make));
        start(job, [job, handOver = std::move(handOver)] { handOver(std::move(job->finish())); });
    }
    /// Hands over what is done. The director calls it on every step.
    void deliver();
    /// Work whose product has not been handed over yet.
    int pendingCount() const { return static_cast<int>(pending_.size()); }

private:
    struct Pending {
        std::shared_ptr<AnyJob> job;
        std::function<void()> handOver;
        bool inBackground;
    };

    void start(std::shared_ptr<AnyJob> job, std::function<void()> handOver);

    const TextureCache& pictures_;
    std::vector<Pending> pending_;
};

}  // namespace engine
