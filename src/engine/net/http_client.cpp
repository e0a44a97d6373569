/*
 * Takes requests, answers them from the network or the bundled site, and reports the results
 * later. get records each request under a new id and either passes it to the worker or puts a
 * finished answer in ready_. deliver gathers both sorts of answers and calls the completions, so
 * none is ever called from within get.
 */
#include "engine/net/http_client.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/net/bundled_site.h"
#include "engine/net/http_worker.h"
#include "engine/net/url.h"

namespace engine {
namespace {

std::string completeAddress(std::string address) {
    if (address.find("://") == address.npos) address.insert(0, "http://");
    while (address.ends_with('/')) address.pop_back();
    return address;
}

}  // namespace

HttpClient::HttpClient(std::string assetFolder, std::string serverAddress,
                       std::chrono::milliseconds timeLimit)
    : assetFolder_(std::move(assetFolder)),
      serverAddress_(completeAddress(std::move(serverAddress))),
      timeLimit_(timeLimit) {}

// Defined where HttpWorker is a complete type, as deleting it requires.
HttpClient::~HttpClient() = default;

const std::string& HttpClient::serverAddress() const {
    return serverAddress_;
}

void HttpClient::get(const std::string& url, std::string tag, Completion completion) {
    const int id = ++lastId_;
    pending_.emplace(id, Request{std::move(tag), std::move(completion)});

    // The new request is already counted, so exactly kMostPending may wait. A refused one stays
    // pending until deliver reports it.
    if (pendingCount() > kMostPending) {
        ready_.push_back({.id = id, .error = "Too many requests are pending", .mayPass = true});
    } else if (isWebAddress(url) && !HttpWorker::isAvailable()) {
        ready_.push_back({.id = id, .error = "libcurl is not installed"});
    } else if (isWebAddress(url)) {
        // The worker is created only when the first web address is asked for.
        if (!worker_) worker_ = std::make_unique<HttpWorker>(timeLimit_);
        worker_->fetch(id, url);
    } else if (serverAddress_ != kBundledSite) {
        ready_.push_back({.id = id, .error = "Not an http or https address"});
    } else if (auto bytes = readFromSite(assetFolder_, url)) {
        ready_.push_back({.id = id, .body = std::move(*bytes)});
    } else {
        ready_.push_back({.id = id, .error = "Not in the bundled site"});
    }
}

void HttpClient::deliver() {
    // What the completions ask for in turn waits for the next step.
    std::vector<Fetched> arrived = std::exchange(ready_, {});
    if (worker_) std::ranges::move(worker_->takeFinished(), std::back_inserter(arrived));

    for (Fetched& fetched : arrived) {
        // Taken out before the completion runs, so that pendingCount no longer includes it there.
        // Each id must arrive only once, since an empty extract has nothing to move from.
        Request request = std::move(pending_.extract(fetched.id).mapped());
        if (!request.completion) continue;
        request.completion({.tag = std::move(request.tag),
                            .succeeded = fetched.error.empty(),
                            .body = std::move(fetched.body),
                            .error = std::move(fetched.error),
                            .mayPass = fetched.mayPass});
    }
}

int HttpClient::pendingCount() const {
    return static_cast<int>(pending_.size());
}

}  // namespace engine
