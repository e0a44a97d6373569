#pragma once

#include <memory>
#include <string>
#include <vector>

namespace support {

/// A real HTTP server on a free loopback port. A target is a path with its query, as in "/list?type=1"; one
/// that was given no answer gets a 404. Answers may be changed at any time.
class LoopbackServer final {
public:
    LoopbackServer();
    ~LoopbackServer();

    /// As in "http://127.0.0.1:4711".
    std::string address() const;

    void answer(const std::string& target, std::string body, int status = 200);
    void redirect(const std::string& target, std::string location);
    /// Says nothing for as long as the server lives.
    void hang(const std::string& target);
    void answerEndlessly(const std::string& target);

    /// The targets that were asked for so far, in order.
    std::vector<std::string> requests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace support
