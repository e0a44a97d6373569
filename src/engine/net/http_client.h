#pragma once

#include <functional>
#include <string>

namespace engine {

struct HttpResponse {
    /// The tag that the request was given.
    std::string tag;
    bool succeeded = false;
    std::string body;
    std::string error;
};

/// Fetches on a worker and completes on the main thread. `asset://site` is answered from the bundled site.
class HttpClient final {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    HttpClient(std::string assetFolder, std::string serverAddress);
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
};

}  // namespace engine
