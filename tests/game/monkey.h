#pragma once

#include <array>
#include <random>

#include "support/player.h"

namespace support {

/// A toddler's hands: up to four fingers that tap, hold, drag, cancel and press back, half of the time on
/// things that can be touched. The same seed does the same.
class Monkey final {
public:
    enum class Range { Everywhere, ThisScreen };

    Monkey(Player& player, unsigned seed, Range range) : player_(player), random_(seed), range_(range) {}

    /// Plays for that much game time, and takes its hands off.
    void romp(engine::Seconds time);

    /// From `low` to `high`, both included.
    int roll(int low, int high) {
        return low + static_cast<int>(random_() % static_cast<unsigned>(high - low + 1));
    }

private:
    struct Finger {
        bool down = false;
        engine::Vec2 place;
        engine::Vec2 goal;
        /// Pixels a step; a finger that taps or holds has none.
        float speed = 0;
        /// Until it lifts, or comes down again.
        int stepsLeft = 0;
    };

    bool oneIn(int times) { return roll(1, times) == 1; }
    float share() { return static_cast<float>(roll(0, 1000)) / 1000; }

    void act(int finger);
    void comeDown(int finger);
    void wander(int finger);
    void leave(int finger);
    engine::Vec2 anyPoint();
    engine::Vec2 pointOnSomething();
    engine::Vec2 dragGoal();
    bool leavesTheScreen(engine::Vec2 point);

    Player& player_;
    std::mt19937 random_;
    Range range_;
    std::array<Finger, 4> fingers_;
};

}  // namespace support
