#pragma once

namespace engine {

using Seconds = double;

inline namespace literals {
constexpr Seconds operator""_s(long double seconds) {
    return static_cast<Seconds>(seconds);
}
constexpr Seconds operator""_s(unsigned long long seconds) {
    return static_cast<Seconds>(seconds);
}
}  // namespace literals

/// Game time advances by this much at a time, on any display.
constexpr Seconds kStep = 1.0 / 60;

}  // namespace engine
