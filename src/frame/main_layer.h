#pragma once

#include <string>

#include "engine/core/singleton.h"
#include "engine/input/listeners.h"
#include "engine/scene/layer.h"

namespace frame {

/// The lowest root layer: it holds the current screen and answers the back key.
class MainLayer final : public engine::Layer, public engine::Singleton<MainLayer> {
public:
    MainLayer();

    /// Adds a view and makes it the current screen; null is ignored.
    void addUINode(engine::Node* view);
    /// The current screen; null between two screens.
    engine::Node* getUINode() const { return uiNode_; }
    void setUINode(engine::Node* view) { uiNode_ = view; }
    /// Removes everything, which leaves no current screen.
    void clear();

    /// Sends an event to the current screen, if there is one.
    void tellScreen(const std::string& event) const;

private:
    void onKeyReleased(engine::Key key);

    engine::Weak<engine::Node> uiNode_;
    engine::KeyListener keys_;
};

}  // namespace frame
