/*
 * Worker threads take jobs from two queues under one mutex and run them outside it. Since a job
 * runs once, a drawing thread that needs it early can do it itself, and the worker then finds
 * nothing left to do.
 */
#include "engine/render/picture_decoder.h"

#include <utility>

namespace engine {
namespace {

constexpr int kWorkerCount = 4;

}  // namespace

DecodeJob::DecodeJob(std::string path, int halvings)
    : Job([path = std::move(path), halvings] { return PreparedPicture::read(path, halvings); }) {}

PictureDecoder::PictureDecoder() {
    // `workers_` is declared last, so the threads are stopped and joined before the queues and
    // mutex go.
    for (int i = 0; i < kWorkerCount; ++i)
        workers_.emplace_back([this](std::stop_token stop) { work(stop); });
}

void PictureDecoder::add(std::weak_ptr<AnyJob> job, Urgency urgency) {
    const std::lock_guard lock(mutex_);
    (urgency == Urgency::Needed ? needed_ : refinements_).push_back(std::move(job));
    wake_.notify_one();
}

void PictureDecoder::work(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    const auto hasWork = [this] { return !needed_.empty() || !refinements_.empty(); };
    // The wait also returns true on a stop request if jobs are left, hence the second check, which
    // abandons them.
    while (wake_.wait(lock, stop, hasWork) && !stop.stop_requested()) {
        auto& jobs = needed_.empty() ? refinements_ : needed_;
        const auto next = jobs.front();
        jobs.pop_front();
        lock.unlock();
        if (const auto job = next.lock()) job->run();
        lock.lock();
    }
}

}  // namespace engine
