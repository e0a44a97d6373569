#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

/// How a request has ended. It has succeeded when there is no error.
struct Fetched {
    int id = 0;
    std::string body{};
    std::string error{};
    /// The failure came from the network or the server's state, and the same request may yet succeed.
    bool mayPass = false;
};

/// A thread that runs all transfers side by side, so that one that hangs holds up no other.
class HttpWorker final {
public:
    /// Whether libcurl is installed. Without it no worker may be made.
    static bool isAvailable();

    explicit HttpWorker(std::chrono::milliseconds timeLimit);
    /// Abandons the transfers under way.
    ~HttpWorker();

    void fetch(int id, std::string url);
    std::vector<Fetched> takeFinished();

private:
    class Transfer;
    /// libcurl's handles.
    using Handle = void*;

    void work(const std::stop_token& stop);
    void startWaiting();
    void collectEnded();

    const std::chrono::milliseconds timeLimit_;
    Handle multi_;
    /// The thread's alone.
    std::map<Handle, std::unique_ptr<Transfer>> running_;

    std::mutex mutex_;
    std::map<int, std::string> waiting_;
    std::vector<Fetched> finished_;

    std::jthread thread_;
};

}  // namespace engine
