#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/input/listeners.h"
#include "engine/scene/node.h"

namespace engine {

class LoadingBar;

/// A thumb that a finger moves along a track, from 0 at the left to 100. It anchors at its centre.
class Slider final : public Node {
public:
    Slider(const std::string& trackPicture, const std::string& thumbPicture,
           const std::string& fillPicture = {});

    int percent() const { return percent_; }
    void setPercent(int percent);
    bool isEnabled() const { return listener_.isEnabled(); }
    void setEnabled(bool enabled) { listener_.setEnabled(enabled); }
    /// Called whenever a finger has changed the percent.
    void setOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

private:
    bool grab(const Touch& touch);
    void follow(const Touch& touch);

    TouchListener listener_;
    Node* thumb_;
    LoadingBar* fill_ = nullptr;
    int percent_ = 0;
    std::function<void()> onChange_;
};

}  // namespace engine
