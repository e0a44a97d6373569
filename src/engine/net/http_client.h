#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class HttpWorker;
struct Fetched;

struct HttpResponse {
    /// The tag that the request was given.
    std::string tag;
    bool succeeded = false;
    std::string body;
    std::string error;
    /// For a failure: the network or the server was unwell (a time-out, a refused connection, a 5xx), and
    /// asking again may succeed. Otherwise the same request fails the same way.
    bool mayPass = false;
};

/// Fetches on a worker and completes on the main thread. `asset://site` is answered from the bundled site
/// (see `readFromSite`), but only while that is the server: a real server cannot point into it.
class HttpClient final {
public:
    /// It may keep what it is given, such as a long body, without copying it.
    using Completion = std::function<void(HttpResponse)>;

    /// Further requests are refused while so many are pending.
    static constexpr int kMostPending = 128;

    /// An address without a scheme means http. The time limit is for one whole request.
    HttpClient(std::string assetFolder, std::string serverAddress,
               std::chrono::milliseconds timeLimit = std::chrono::seconds(30));
    /// Drops what is pending and never waits for the network.
    ~HttpClient();

    /// The game's server, with its scheme and without a closing slash.
    const std::string& serverAddress() const;

    /// Every request gets one completion, in a later step; a refused or failed one too.
    void get(const std::string& url, std::string tag, Completion completion);
    /// Runs the completions that have arrived. The director calls it on every step.
    void deliver();
    /// Requests whose completion has not run yet.
    int pendingCount() const;

private:
    struct Request {
        std::string tag;
        Completion completion;
    };

    std::string assetFolder_;
    std::string serverAddress_;
    std::chrono::milliseconds timeLimit_;
    int lastId_ = 0;
    std::map<int, Request> pending_;
    /// Answers that needed no network.
    std::vector<Fetched> ready_;
    /// Started by the first request that does.
    std::unique_ptr<HttpWorker> worker_;
};

}  // namespace engine
