#pragma once

#include "levels/level4/clock_dial.h"
#include "levels/mini_game.h"

namespace levels {

/// The table on which the pan becomes a clock: colour, pattern, hole, dial, hands and decoration. Afterwards
/// the view stays in the scene, as the clock on the kitchen wall.
class ZUPAGK4ZhiZuoView final : public MiniGame {
public:
    static constexpr const char* kName = "zhizuo_view";

    static constexpr const char* kBrushEvent = "show_tool1";
    static constexpr const char* kPenEvent = "show_tool2";
    static constexpr const char* kDrillEvent = "show_tool3";
    static constexpr const char* kDialEvent = "show_biaopan";
    static constexpr const char* kDecorationEvent = "refresh_zhuangshi";
    static constexpr const char* kDoneEvent = "zhizuo_over";

    void callback(const std::string& event) override;

    /// Unlike other mini-games it lets a touch that hits nothing through, since the story goes on around it.
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    struct Coat;

    void onRun() override;
    void onDragMoved(engine::Node* dragged, engine::Vec2 probe) override;
    void onDragReleased(engine::Node* dragged) override;

    engine::Node* clock() const { return ui("root"); }
    engine::Node* part(std::string_view name) const { return clock()->child(name); }
    engine::Node* tool(std::string_view name) const { return ui("sy")->child(name); }

    void placeOkButtons();
    bool startWorkWith(std::string_view toolName);
    bool pressOkButton(engine::Vec2 point);

    bool pickUpPainter(const Coat& coat, const engine::Touch& touch);
    void paint(const Coat& coat, engine::Vec2 tip);
    void finishCoat(const Coat& coat, std::function<void()> next);

    bool pickUpDrill(const engine::Touch& touch);
    void drillHole();

    void offerHandSoon(std::string_view name);
    bool pickUpHand(const engine::Touch& touch);
    void fitHand(engine::Node* hand);
    void pinHands();

    void decorate();
    void finishClock();
    void hangClock();

    static const Coat kColor;
    static const Coat kPattern;

    std::optional<ClockDial> dial_;
};

}  // namespace levels
