#pragma once

#include <functional>
#include <string>

namespace engine {

/// Debug lines tell what the game is doing, and show only when LUNA_DEBUG is set in the environment. Warnings
/// tell what went wrong, such as a missing asset.
enum class LogKind { Debug, Warning };

[[gnu::format(printf, 1, 2)]] void logDebug(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logWarning(const char* format, ...);

/// While one exists, lines go to it instead of standard error. Captures nest.
class LogCapture final {
public:
    using Sink = std::function<void(LogKind, const std::string& line)>;

    explicit LogCapture(Sink sink);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

private:
    Sink previous_;
};

}  // namespace engine
