/*
 * Queues finger and key events as they arrive and hands them to listeners when deliver() runs. A
 * finger that comes down is offered to the listeners in order; those that claim it are stored with
 * it, and its later events go to them alone. Listeners own their registrations and the input holds
 * weak references, so a destroyed listener drops out by itself. Its destructor also clears the
 * owner, which stops calls through a registration that a running dispatch or a held finger still
 * keeps alive.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/director.h"
#include "engine/scene/node.h"

namespace engine {

// Registrations are shared with the dispatch, so a listener may go while one of its handlers runs.
struct TouchRegistration {
    Node* owner;  // null once the listener has gone
    TouchHandlers handlers;
    std::optional<int> fixedPriority;
    bool enabled = true;
    bool swallowing = true;

    bool isPresent() const { return owner && owner->isInScene(); }
    // Pausing and disabling matter only here. A finger that is already claimed needs no more than
    // isPresent(), so its listener still hears how the touch ends.
    bool takesNewTouches() const { return isPresent() && enabled && !owner->isPaused(); }
};

struct KeyRegistration {
    Node* owner;
    std::function<void(Key)> released;
};

namespace {

template <class T>
void enrol(std::vector<std::weak_ptr<T>>& list, const std::shared_ptr<T>& registration) {
    // Entries of destroyed listeners are removed only when a new one enrols; until then
    // newestFirst() skips them.
    std::erase_if(list, [](const auto& entry) { return entry.expired(); });
    list.push_back(registration);
}

template <class T>
std::vector<std::shared_ptr<T>> newestFirst(const std::vector<std::weak_ptr<T>>& list) {
    std::vector<std::shared_ptr<T>> living;
    for (auto entry = list.rbegin(); entry != list.rend(); ++entry) {
        if (auto registration = entry->lock()) living.push_back(std::move(registration));
    }
    return living;
}

// Numbers the nodes from the bottommost up: children with a negative z, then the node, then its
// other children. It counts on children() being sorted by z. The node may be numbered several
// times, but emplace keeps the first number. With children A at z -1 and B at z 0, A gets 0, the
// node 1 and B 2.
void numberInDrawingOrder(const Node& node, std::unordered_map<const Node*, int>& numbers) {
    const auto number = [&] { numbers.emplace(&node, static_cast<int>(numbers.size())); };
    for (const Node* child : node.children()) {
        if (child->z() >= 0) number();
        numberInDrawingOrder(*child, numbers);
    }
    number();
}

}  // namespace

TouchListener::TouchListener(Node& owner, TouchHandlers handlers, std::optional<int> fixedPriority)
    : registration_(new TouchRegistration{&owner, std::move(handlers), fixedPriority}) {
    enrol(director().input().touchListeners_, registration_);
}

TouchListener::~TouchListener() {
    registration_->owner = nullptr;
}

void TouchListener::setEnabled(bool enabled) {
    registration_->enabled = enabled;
}

bool TouchListener::isEnabled() const {
    return registration_->enabled;
}

void TouchListener::setSwallowing(bool swallowing) {
    registration_->swallowing = swallowing;
}

KeyListener::KeyListener(Node& owner, std::function<void(Key)> released)
    : registration_(new KeyRegistration{&owner, std::move(released)}) {
    enrol(director().input().keyListeners_, registration_);
}

KeyListener::~KeyListener() {
    registration_->owner = nullptr;
}

void Input::fingerDown(int finger, Vec2 location) {
    queue_.push_back({Event::Kind::Down, finger, location});
}

void Input::fingerMove(int finger, Vec2 location) {
    // Only the newest event that concerns this finger may be overwritten, so a move never slips
    // back past a lift or a cancel. Key releases are passed over because their finger field is
    // merely the default 0, which would match finger 0.
    const auto latest = std::find_if(queue_.rbegin(), queue_.rend(), [finger](const Event& event) {
        return event.kind == Event::Kind::CancelAll ||
               (event.kind != Event::Kind::KeyRelease && event.finger == finger);
    });
    if (latest != queue_.rend() && latest->kind == Event::Kind::Move) {
        latest->location = location;
    } else {
        queue_.push_back({Event::Kind::Move, finger, location});
    }
}

void Input::fingerUp(int finger, Vec2 location) {
    queue_.push_back({Event::Kind::Up, finger, location});
}

void Input::cancelFinger(int finger) {
    queue_.push_back({Event::Kind::Cancel, finger});
}

void Input::cancelAllFingers() {
    queue_.push_back({Event::Kind::CancelAll});
}

void Input::releaseKey(Key key) {
    queue_.push_back({.kind = Event::Kind::KeyRelease, .key = key});
}

void Input::deliver() {
    // The queue is emptied before the first handler runs, so events that a handler adds wait for
    // the next delivery and cannot disturb this loop.
    for (const Event& event : std::exchange(queue_, {})) {
        switch (event.kind) {
            case Event::Kind::Down: begin(event.finger, event.location); break;
            case Event::Kind::Move: move(event.finger, event.location); break;
            case Event::Kind::Up: end(event.finger, event.location, &TouchHandlers::ended); break;
            case Event::Kind::Cancel: end(event.finger, std::nullopt, &TouchHandlers::cancelled); break;
            case Event::Kind::CancelAll:
                while (!fingers_.empty())
                    end(fingers_.begin()->first, std::nullopt, &TouchHandlers::cancelled);
                break;
            case Event::Kind::KeyRelease: deliverKey(event.key); break;
        }
    }
}

void Input::begin(int finger, Vec2 location) {
    // A finger that comes down twice has lost its lift on the way.
    end(finger, std::nullopt, &TouchHandlers::cancelled);
    // The reference stays valid while handlers run, since a std::map does not move its elements.
    Finger& held = fingers_[finger] = {{finger, location, location, location}, {}};
    for (const auto& listener : listenersInOrder()) {
        if (!listener->takesNewTouches() || !listener->handlers.began(held.touch)) continue;
        held.claimants.push_back(listener);
        // Read after the handler has returned, so a listener can still decide in its began handler
        // whether to swallow this touch.
        if (listener->swallowing) return;
    }
}

void Input::move(int finger, Vec2 location) {
    const auto held = fingers_.find(finger);
    if (held == fingers_.end()) return;
    Touch& touch = held->second.touch;
    touch.previousLocation = std::exchange(touch.location, location);
    tell(held->second, &TouchHandlers::moved);
}

void Input::end(int finger, std::optional<Vec2> location, Handler handler) {
    // The finger is taken out before its claimants are told, so it is no longer held while they
    // run. A finger that is not held is ignored.
    auto held = fingers_.extract(finger);
    if (!held) return;
    Touch& touch = held.mapped().touch;
    // A cancel brings no location: the touch stays where it was, and its previous location becomes
    // the same point.
    touch.previousLocation = std::exchange(touch.location, location.value_or(touch.location));
    tell(held.mapped(), handler);
}

void Input::tell(const Finger& finger, Handler handler) {
    for (const auto& listener : finger.claimants) {
        // Checked anew for each claimant, because the handler before it may have removed a node or
        // destroyed a listener.
        if (listener->isPresent() && listener->handlers.*handler) (listener->handlers.*handler)(finger.touch);
    }
}

void Input::deliverKey(Key key) {
    for (const auto& listener : newestFirst(keyListeners_)) {
        if (listener->owner && listener->owner->isInScene()) listener->released(key);
    }
}

std::vector<std::shared_ptr<TouchRegistration>> Input::listenersInOrder() {
    auto listeners = newestFirst(touchListeners_);
    std::erase_if(listeners,
                  [](const auto& listener) { return !listener->isPresent() || !listener->handlers.began; });
    std::unordered_map<const Node*, int> drawn;
    if (const Node* scene = director().runningScene()) numberInDrawingOrder(*scene, drawn);
    // Pairs compare by their first number, so fixed priorities come before drawn nodes. Priorities
    // -1 and 5 give (0, -1) and (0, 5); nodes numbered 7 and 3 give (1, -7) and (1, -3), the
    // topmost first. The sort must be stable to keep the newest first among equals.
    std::ranges::stable_sort(listeners, {}, [&](const auto& listener) {
        return listener->fixedPriority ? std::pair(0, *listener->fixedPriority)
                                       : std::pair(1, -drawn[listener->owner]);
    });
    return listeners;
}

}  // namespace engine
