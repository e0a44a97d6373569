/*
 * Serves replies chosen by a test from a real HTTP server that runs on its own thread. The public
 * methods store a reply under its target; a single handler records each request, looks the reply
 * up and runs it. A mutex guards what the test and the server threads share, and a future releases
 * hanging requests on destruction.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <cstdlib>
#include <future>
#include <map>
#include <mutex>
#include <thread>

namespace support {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kBytes = "application/octet-stream";
constexpr int kNotFound = 404;
/// Every request that hangs takes up one of them.
constexpr std::size_t kThreads = 32;

using Reply = std::function<void(httplib::Response&)>;

}  // namespace

struct LoopbackServer::State {
    void set(const std::string& target, Reply reply) {
        const std::lock_guard lock(mutex);
        replies[target] = std::move(reply);
    }

    // Hands out a copy of the reply, which the caller runs after the lock is released. Run under
    // the lock, one hanging reply would block every other request.
    Reply replyTo(const std::string& target) {
        const std::lock_guard lock(mutex);
        // Recorded before the lookup, so targets that get a 404 are listed too.
        requests.push_back(target);
        if (replies.contains(target)) return replies[target];
        return [](httplib::Response& response) { response.status = kNotFound; };
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::promise<void> closing;
    // Must be declared after the promise it is taken from. It is shared so that every hanging
    // reply can wait on its own copy.
    std::shared_future<void> closed = closing.get_future();

    std::mutex mutex;
    std::map<std::string, Reply> replies;
    std::vector<std::string> requests;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    // A proxy in the environment could not reach this server.
    setenv("no_proxy", kLoopback, 1);

    httplib::Server& server = state_->server;
    server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    // One request per connection, so that an idle kept-alive connection does not occupy a thread.
    server.set_keep_alive_max_count(1);
    server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        state_->replyTo(request.target)(response);
    });
    // The library's backlog of five would delay a burst of requests by seconds.
    socket_t listener = INVALID_SOCKET;
    // Setting the options is the moment at which the library gives out its socket, which is needed
    // below.
    server.set_socket_options([&listener](socket_t socket) { listener = socket; });
    state_->port = server.bind_to_any_port(kLoopback);
    // Listening again on the same socket raises its backlog. It has to come after binding and
    // before the accepting thread starts.
    listen(listener, SOMAXCONN);

    state_->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Must come first: a hanging handler waits for this, and the thread could not be joined while
    // a worker is still held up.
    state_->closing.set_value();
    state_->server.stop();
    state_->thread.join();
}

std::string LoopbackServer::address() const {
    return std::string("http://") + kLoopback + ':' + std::to_string(state_->port);
}

void LoopbackServer::answer(const std::string& target, std::string body, int status) {
    state_->set(target, [body = std::move(body), status](httplib::Response& response) {
        response.status = status;
        response.set_content(body, kBytes);
    });
}

void LoopbackServer::redirect(const std::string& target, std::string location) {
    state_->set(target, [location = std::move(location)](httplib::Response& response) {
        response.set_redirect(location);
    });
}

void LoopbackServer::hang(const std::string& target) {
    state_->set(target, [closed = state_->closed](httplib::Response&) { closed.wait(); });
}

void LoopbackServer::answerEndlessly(const std::string& target) {
    state_->set(target, [](httplib::Response& response) {
        // Sends 64 KiB blocks and never reports an end, so the body stops only when a write fails,
        // as when the client goes away.
        response.set_chunked_content_provider(kBytes, [](std::size_t, httplib::DataSink& sink) {
            const std::string block(1 << 16, 'x');
            return sink.write(block.data(), block.size());
        });
    });
}

std::vector<std::string> LoopbackServer::requests() const {
    const std::lock_guard lock(state_->mutex);
    return state_->requests;
}

}  // namespace support
