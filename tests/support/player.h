#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/main_layer.h"
#include "puppet/puppet.h"

namespace support {

/// Plays the game as a child would: looks at what shows, waits, taps and drags. Points are in the window.
class Player {
public:
    /// A hand moves no further than this in one step.
    static constexpr float kStride = 40;

    /// Starts a run, and ends the one before. All runs of a player share a home folder.
    void launch(puppet::Options options = {});
    puppet::Puppet& game() { return game_.value(); }
    puppet::RecordingHost& host() { return game().host(); }
    puppet::RecordingAudio& audio() { return game().audio(); }
    /// The warnings of all runs since the last taking.
    std::vector<std::string> takeWarnings();

    void step(long count = 1) { game().step(count); }
    void pass(engine::Seconds time) { game().pass(time); }
    /// Steps until the condition holds; false if it does not within that much game time.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, engine::Seconds limit = 30);
    /// Steps until `shown` finds the node. Throws, which fails the test, if it never does.
    engine::Node* waitFor(std::string_view path, std::optional<int> tag = {}, engine::Seconds limit = 30);

    engine::Node& root() { return game().root(); }
    frame::CURRENTSCENE sceneId() const { return frame::ScreenManager::getInstance()->type(); }
    /// The current screen, if it is a T.
    template <class T = engine::Node>
    T* screen() const {
        return dynamic_cast<T*>(frame::MainLayer::getInstance()->getUINode());
    }

    /// Every node in the scene that passes the test, parents first.
    std::vector<engine::Node*> nodesWhere(const std::function<bool(engine::Node&)>& test);
    /// The nodes, shown or not, with that name, or whose path ends so, as in "ls/screw".
    std::vector<engine::Node*> allNamed(std::string_view path, std::optional<int> tag = {});
    /// Those of them that can be seen: neither they nor an ancestor is hidden or at opacity 0.
    std::vector<engine::Node*> allShown(std::string_view path, std::optional<int> tag = {});
    /// The topmost of those, or null.
    engine::Node* shown(std::string_view path, std::optional<int> tag = {});
    /// The topmost node of a class, shown or not, or null.
    template <class T>
    T* view() {
        const auto found = nodesWhere([](engine::Node& node) { return dynamic_cast<T*>(&node) != nullptr; });
        return found.empty() ? nullptr : static_cast<T*>(found.back());
    }
    /// The middle of a node's box. Throws for null.
    static engine::Vec2 centerOf(const engine::Node* node);

    void press(engine::Vec2 point, int finger = 0);
    /// Moves a finger that is down in a straight line, a stride at most on each step.
    void slideTo(engine::Vec2 point, int finger = 0, float stride = kStride);
    void lift(int finger = 0);
    engine::Vec2 fingerPosition(int finger = 0) const { return fingers_.at(finger); }

    void tap(engine::Vec2 point);
    void tap(const engine::Node* node) { tap(centerOf(node)); }
    /// Taps the node that `shown` finds now. Throws if there is none.
    void tap(std::string_view path, std::optional<int> tag = {});
    void drag(engine::Vec2 from, engine::Vec2 to) { dragAlong({from, to}); }
    void drag(const engine::Node* from, const engine::Node* to) { drag(centerOf(from), centerOf(to)); }
    void dragAlong(const std::vector<engine::Vec2>& points, float stride = kStride);

    /// Saves NAME.png in the folder that LUNA_SCREENSHOTS names; without that variable it draws nothing.
    void screenshot(const std::string& name);

private:
    puppet::TemporaryFolder home_;
    std::optional<puppet::Puppet> game_;
    std::vector<std::string> warnings_;
    std::map<int, engine::Vec2> fingers_;
};

}  // namespace support
