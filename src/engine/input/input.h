#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/input/listeners.h"

namespace engine {

/// Collects what fingers and keys do and hands it to the listeners at the start of the next step.
class Input final {
public:
    void fingerDown(int finger, Vec2 location);
    /// Of several moves between two steps only the last is reported.
    void fingerMove(int finger, Vec2 location);
    void fingerUp(int finger, Vec2 location);
    void cancelFinger(int finger);
    void cancelAllFingers();
    void releaseKey(Key key);

private:
    friend class Director;
    friend class TouchListener;
    friend class KeyListener;

    struct Event {
        enum class Kind { Down, Move, Up, Cancel, CancelAll, KeyRelease };
        Kind kind;
        int finger = 0;
        Vec2 location{};
        Key key = Key::Other;
    };
    struct Finger {
        Touch touch;
        std::vector<std::shared_ptr<TouchRegistration>> claimants;
    };
    using Handler = std::function<void(const Touch&)> TouchHandlers::*;

    void deliver();
    void begin(int finger, Vec2 location);
    void move(int finger, Vec2 location);
    void end(int finger, std::optional<Vec2> location, Handler handler);
    void deliverKey(Key key);
    static void tell(const Finger& finger, Handler handler);
    std::vector<std::shared_ptr<TouchRegistration>> listenersInOrder();

    std::vector<Event> queue_;
    std::map<int, Finger> fingers_;
    std::vector<std::weak_ptr<TouchRegistration>> touchListeners_;
    std::vector<std::weak_ptr<KeyRegistration>> keyListeners_;
};

}  // namespace engine
