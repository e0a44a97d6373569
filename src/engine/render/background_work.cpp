#include "engine/render/background_work.h"

#include <algorithm>

#include "engine/render/texture_cache.h"

namespace engine {

void BackgroundWork::start(std::shared_ptr<AnyJob> job, std::function<void()> handOver) {
    const std::shared_ptr<PictureDecoder>& threads = pictures_.pictureThreads();
    // Pictures that a screen is waiting for go first.
    if (threads) threads->add(job, PictureDecoder::Urgency::Refinement);
    pending_.push_back({std::move(job), std::move(handOver), threads != nullptr});
}

void BackgroundWork::deliver() {
    // What a hand-over starts in turn waits for the next step.
    std::vector<Pending> done;
    const auto isDone = [](const Pending& each) { return !each.inBackground || each.job->isDone(); };
    for (Pending& each : pending_) {
        if (isDone(each)) done.push_back(std::move(each));
    }
    std::erase_if(pending_, [](const Pending& each) { return !each.job; });
    for (const Pending& each : done) each.handOver();
}

}  // namespace engine
