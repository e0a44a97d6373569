/*
 * Runs HTTP transfers on a thread of its own through one libcurl multi handle. fetch() queues an
 * address and wakes the thread; the thread turns queued addresses into Transfers, drives them, and
 * puts each result where takeFinished() collects it. The mutex guards just the two hand-over
 * containers, waiting_ and finished_. running_ needs no lock, because the destructor touches it
 * only after joining the thread.
 */
#include "engine/net/http_worker.h"

#include <utility>

#include "engine/net/curl_library.h"

namespace engine {
namespace {

// In bytes: 4 << 20 is 4,194,304, and an answer of exactly that size is still accepted.
constexpr std::size_t kLargestAnswer = 4 << 20;
constexpr long kConnectSeconds = 10;
constexpr long kMostRedirects = 5;
constexpr const char* kProtocols = "http,https";
constexpr int kIdleMilliseconds = 60'000;

// Dereferences without a check, so everything below relies on isAvailable() having been true.
const CurlLibrary& curl() {
    return *CurlLibrary::get();
}

// What the address or the answer itself makes fail, such as a refused scheme, fails again.
bool mayPass(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
        case CURLE_PARTIAL_FILE:
        case CURLE_OPERATION_TIMEDOUT:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM:
        case CURLE_AGAIN: return true;
        default: return false;
    }
}

// Retries suit 503 (503 / 100 == 5), 408 and 429, while a 404 is final.
bool mayPass(long status) {
    constexpr long kTimeout = 408, kTooMany = 429;
    return status / 100 == 5 || status == kTimeout || status == kTooMany;
}

}  // namespace

/// One request on its way, and the answer so far.
class HttpWorker::Transfer final {
public:
    // libcurl keeps a pointer to this object for receive(), so a Transfer must stay at one
    // address; that is why it is held by unique_ptr and cannot be copied. The handle joins the
    // multi handle last, once its options are set.
    Transfer(CURLM* multi, int id, const std::string& url, std::chrono::milliseconds timeLimit)
        : multi_(multi), id_(id) {
        curl().easy_setopt(easy_, CURLOPT_URL, url.c_str());
        curl().easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kProtocols);
        // Redirects get the same limit, so a server cannot send the transfer on to a file address.
        curl().easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl().easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl().easy_setopt(easy_, CURLOPT_MAXREDIRS, kMostRedirects);
        curl().easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        curl().easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));
        // Keeps libcurl from using signals for its time-outs, which do not suit a program with
        // several threads.
        curl().easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        // Otherwise dropping a transfer would wait for its name look-up.
        curl().easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
        curl().easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl().easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        curl().multi_add_handle(multi_, easy_);
    }
    // The easy handle has to leave the multi handle before it is freed.
    ~Transfer() {
        curl().multi_remove_handle(multi_, easy_);
        curl().easy_cleanup(easy_);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* handle() const { return easy_; }

    // Moves the body out, so it can be called once per transfer. An HTTP error such as 404 still
    // arrives as CURLE_OK, hence the separate look at the status.
    Fetched finish(CURLcode code) {
        // This is the code that libcurl reports when receive() refuses more bytes.
        if (code == CURLE_WRITE_ERROR) return {.id = id_, .error = "The answer is too large"};
        if (code != CURLE_OK)
            return {.id = id_, .error = curl().easy_strerror(code), .mayPass = mayPass(code)};
        long status = 0;
        curl().easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        const bool successful = status / 100 == 2;
        if (!successful)
            return {.id = id_, .error = "HTTP status " + std::to_string(status), .mayPass = mayPass(status)};
        return {.id = id_, .body = std::move(body_)};
    }

private:
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        std::string& body = static_cast<Transfer*>(transfer)->body_;
        // With 4,194,000 bytes held, a further 1,000 would pass the limit and end the transfer.
        if (body.size() + count > kLargestAnswer) return CURL_WRITEFUNC_ERROR;
        body.append(bytes, count);
        return count;
    }

    CURLM* multi_;
    CURL* easy_ = curl().easy_init();
    int id_;
    std::string body_;
};

bool HttpWorker::isAvailable() {
    return CurlLibrary::get() != nullptr;
}

// thread_ is the last member, so the mutex, the containers and multi_ exist before work() starts.
HttpWorker::HttpWorker(std::chrono::milliseconds timeLimit)
    : timeLimit_(timeLimit),
      multi_(curl().multi_init()),
      thread_([this](std::stop_token stop) { work(stop); }) {}

// The order matters: without the wake-up the join could wait out a whole idle poll, and the
// Transfers detach themselves from multi_, so they must go before it does.
HttpWorker::~HttpWorker() {
    thread_.request_stop();
    curl().multi_wakeup(multi_);
    thread_.join();
    running_.clear();
    curl().multi_cleanup(multi_);
}

// An id that is still waiting keeps its first address, because emplace does not overwrite.
void HttpWorker::fetch(int id, std::string url) {
    const std::lock_guard lock(mutex_);
    waiting_.emplace(id, std::move(url));
    curl().multi_wakeup(multi_);
}

std::vector<Fetched> HttpWorker::takeFinished() {
    const std::lock_guard lock(mutex_);
    return std::exchange(finished_, {});
}

void HttpWorker::work(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        startWaiting();
        int stillRunning = 0;
        curl().multi_perform(multi_, &stillRunning);
        collectEnded();
        // Sleeps until a socket, a libcurl timer or a wake-up needs attention. A wake-up sent
        // before the poll begins makes it return at once, so a request queued after startWaiting()
        // is not left lying.
        curl().multi_poll(multi_, nullptr, 0, kIdleMilliseconds, nullptr);
    }
}

void HttpWorker::startWaiting() {
    std::unique_lock lock(mutex_);
    const auto requests = std::exchange(waiting_, {});
    // The transfers are set up without the lock, so fetch() is not held up meanwhile.
    lock.unlock();
    for (const auto& [id, url] : requests) {
        auto transfer = std::make_unique<Transfer>(multi_, id, url, timeLimit_);
        const Handle handle = transfer->handle();
        running_.emplace(handle, std::move(transfer));
    }
}

void HttpWorker::collectEnded() {
    int left = 0;
    while (const CURLMsg* message = curl().multi_info_read(multi_, &left)) {
        // The extracted node owns the Transfer until the end of this round. Destroying it removes
        // the handle and invalidates the message, so the result is read first.
        const auto ended = running_.extract(message->easy_handle);
        Fetched fetched = ended.mapped()->finish(message->data.result);
        const std::lock_guard lock(mutex_);
        finished_.push_back(std::move(fetched));
    }
}

}  // namespace engine
