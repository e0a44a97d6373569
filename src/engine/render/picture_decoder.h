#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/render/prepared_picture.h"

namespace engine {

/// Work to be done once, by whichever thread gets to it first.
class AnyJob {
public:
    virtual ~AnyJob() = default;

    bool isDone() const { return done_; }
    /// Does the work, or waits for the thread that is doing it.
    void run() {
        std::call_once(once_, [this] {
            work();
            done_ = true;
        });
    }

private:
    virtual void work() = 0;

    std::once_flag once_;
    std::atomic<bool> done_ = false;
};

/// Work that makes something.
template <class Product>
class Job : public AnyJob {
public:
    using Work = std::function<Product()>;

    explicit Job(Work work) : work_(std::move(work)) {}

    /// Does the work, or waits for the thread that is doing it.
    Product& finish() {
        run();
        return product_;
    }

private:
    void work() override { product_ = std::exchange(work_, nullptr)(); }

    Work work_;
    Product product_{};
};

/// One picture to be prepared. It gives nothing for a malformed file.
class DecodeJob final : public Job<std::optional<PreparedPicture>> {
public:
    /// For a picture file.
    DecodeJob(std::string path, int halvings);
    using Job::Job;
};

/// Threads that prepare pictures before they are first shown.
class PictureDecoder final {
public:
    PictureDecoder();

    enum class Urgency { Needed, Refinement };

    /// A job that nobody holds any more by its turn is dropped.
    void add(std::weak_ptr<AnyJob> job, Urgency urgency);

private:
    void work(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::weak_ptr<AnyJob>> needed_;
    std::deque<std::weak_ptr<AnyJob>> refinements_;
    std::vector<std::jthread> workers_;
};

}  // namespace engine
