#pragma once

#include <SDL_video.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <string>

namespace bench {

/// On a clock that all processes share.
inline double nowInMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// What all threads of this process have used.
inline double processorMilliseconds() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

inline double mebibytesInStatus(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

inline double residentMebibytes() {
    return mebibytesInStatus("VmRSS:");
}

inline double peakResidentMebibytes() {
    return mebibytesInStatus("VmHWM:");
}

/// Presenting may return while the driver's threads are still drawing.
inline void waitUntilDrawn() {
    static const auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    finish();
}

}  // namespace bench
