#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/prepared_picture.h"

namespace engine {

/// One picture to be prepared, by whichever thread gets to it first.
class DecodeJob final {
public:
    using Work = std::function<std::optional<PreparedPicture>()>;

    /// For a picture file.
    DecodeJob(std::string path, int halvings);
    explicit DecodeJob(Work work) : work_(std::move(work)) {}

    bool isDone() const { return done_; }
    /// Does the work, or waits for the thread that is doing it. Gives nothing for a malformed file.
    const std::optional<PreparedPicture>& finish();

private:
    Work work_;
    std::once_flag once_;
    std::atomic<bool> done_ = false;
    std::optional<PreparedPicture> picture_;
};

/// Threads that prepare pictures before they are first shown.
class PictureDecoder final {
public:
    PictureDecoder();

    enum class Urgency { Needed, Refinement };

    /// A job that nobody holds any more by its turn is dropped.
    void add(std::weak_ptr<DecodeJob> job, Urgency urgency);

private:
    void work(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::weak_ptr<DecodeJob>> needed_;
    std::deque<std::weak_ptr<DecodeJob>> refinements_;
    std::vector<std::jthread> workers_;
};

}  // namespace engine
