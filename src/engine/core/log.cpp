/*
 * Formats each message into one line and passes it to the innermost `LogCapture`, or to standard
 * error when there is none. A single mutex guards the sink and the writing.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace engine {
namespace {

// Workers log too.
std::mutex sinkMutex;
LogCapture::Sink currentSink;

// Cuts the text at 1000 bytes. Control characters become spaces, while bytes from 0x80 up stay, so
// UTF-8 survives.
std::string formatLine(const char* format, std::va_list arguments) {
    constexpr int kLongestLine = 1000;
    char line[kLongestLine + 1];
    std::vsnprintf(line, sizeof line, format, arguments);
    std::string text = line;
    // Text from a server must neither forge a line nor steer the terminal.
    std::ranges::replace_if(
        text, [](unsigned char c) { return c < ' ' || c == 0x7f; }, ' ');
    return text;
}

void write(LogKind kind, const std::string& line) {
    const std::lock_guard lock(sinkMutex);
    if (currentSink) {
        // Runs under the lock, so a sink must not log or create a `LogCapture` itself. It gets
        // debug lines even without LUNA_DEBUG.
        currentSink(kind, line);
    } else if (kind == LogKind::Warning || std::getenv("LUNA_DEBUG")) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

}  // namespace

void logDebug(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    write(LogKind::Debug, formatLine(format, arguments));
    va_end(arguments);
}

void logWarning(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    write(LogKind::Warning, formatLine(format, arguments));
    va_end(arguments);
}

LogCapture::LogCapture(Sink sink) {
    const std::lock_guard lock(sinkMutex);
    previous_ = std::exchange(currentSink, std::move(sink));
}

LogCapture::~LogCapture() {
    const std::lock_guard lock(sinkMutex);
    // Puts back the sink found at construction, so nested captures must end in reverse order.
    currentSink = std::move(previous_);
}

}  // namespace engine
