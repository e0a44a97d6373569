#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/input/touch.h"

namespace engine {

class Node;
struct TouchRegistration;
struct KeyRegistration;

struct TouchHandlers {
    /// True claims the finger; only then are the others called for it.
    std::function<bool(const Touch&)> began{};
    std::function<void(const Touch&)> moved{};
    std::function<void(const Touch&)> ended{};
    std::function<void(const Touch&)> cancelled{};
};

/// Receives touches for a node, while the listener exists and the node is in the scene. Keep it as a field of
/// that node. Listeners with a fixed priority are asked first, lowest number first and the newest first among
/// equals; the others follow from the topmost drawn node down.
class TouchListener final {
public:
    TouchListener(Node& owner, TouchHandlers handlers, std::optional<int> fixedPriority = std::nullopt);
    ~TouchListener();
    TouchListener(const TouchListener&) = delete;
    TouchListener& operator=(const TouchListener&) = delete;

    /// A disabled listener gets no new touch, but one that it has claimed runs to its end.
    void setEnabled(bool enabled);
    bool isEnabled() const;
    /// Whether a claimed touch is kept from the listeners behind this one; at first it is.
    void setSwallowing(bool swallowing);

private:
    std::shared_ptr<TouchRegistration> registration_;
};

/// Receives released keys for a node, while the listener exists and the node is in the scene.
class KeyListener final {
public:
    KeyListener(Node& owner, std::function<void(Key)> released);
    ~KeyListener();
    KeyListener(const KeyListener&) = delete;
    KeyListener& operator=(const KeyListener&) = delete;

private:
    std::shared_ptr<KeyRegistration> registration_;
};

}  // namespace engine
