#pragma once

#include <optional>

#include "frame/base_view.h"

namespace screens {

/// The level map: six stops along a road, all of them always open. A tap on one zooms in and opens its level.
class MapView final : public frame::BaseView {
public:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    /// Zooms in on a stop's picture or label, and opens the level that its tag names.
    void onSeleteScene(engine::Node* step);

    // A figure that walks from stop to stop. The game does not show it at present.

    void changeFlag() {}
    /// Hides the stops' numbers, the figure and its markers.
    void InitMap();
    /// Stands the figure on the stop that was chosen last.
    void enterMap();
    void setTargetStop(int stop) { targetStop_ = stop; }
    /// Walks the figure to the target stop, from the given one or, for 0, from the one chosen last.
    void moveNode(int from);
    static void node_jumpForever(engine::Node* node);

private:
    void onRun() override;
    /// Drifts the clouds.
    void update() override;

    engine::Node* stepOf(int stop) const;
    void showNextTip();
    void animateStops();
    void standWalkerOn(int stop);
    std::optional<engine::Vec2> walkerPlaceAt(int stop) const;

    int currentStop_ = 0;
    int targetStop_ = 0;
    bool tapsEnabled_ = true;
};

}  // namespace screens
