#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/listeners.h"
#include "engine/scene/sprite.h"

namespace engine {

/// A picture in a `Menu` that does something when it is tapped.
class MenuItem final : public Sprite {
public:
    /// An empty item, which cannot be tapped.
    MenuItem() = default;
    MenuItem(const std::string& picture, std::function<void(MenuItem* sender)> onTap);

    void activate();

private:
    std::function<void(MenuItem*)> onTap_;
};

/// Holds items, and activates the one on which a finger lifts, if that finger came down on an item. It
/// follows one finger at a time and ignores touches while hidden.
class Menu final : public Node {
public:
    explicit Menu(const std::vector<MenuItem*>& items);

private:
    void onExit() override { following_ = false; }
    bool grab(const Touch& touch);
    void release(const Touch& touch);
    MenuItem* itemAt(Vec2 location) const;

    TouchListener listener_;
    bool following_ = false;
};

}  // namespace engine
