#pragma once

#include <vector>

#include "levels/level5/carousel.h"
#include "levels/mini_game.h"

namespace levels {

/// The pop-up in which the new big wheel is put together: off with the broken one, then the carved parts, the
/// nails, the hammer, the cabins and the brush.
class ZUPAGK5PinZhuangView final : public MiniGame {
public:
    /// Sent with every move of the brush over the wheel.
    static constexpr const char* kPaintedEvent = "show_btn_ok";
    static constexpr const char* kClosedEvent = "end_anim";

    // The scene leads through the last steps, with its lists.

    Carousel carousel() const { return Carousel(ui("root")); }
    /// Brings the brush in, unless it is there already.
    void offerBrush();
    void dismissBrush();
    /// The big wheel comes alive, and the OK button appears.
    void showOff();

private:
    void onRun() override;
    void onPress(const engine::Touch& touch) override;
    void onDragMoved(engine::Node* tool, engine::Vec2 probe) override;

    void replaceBrokenToy();
    void takeNail(const engine::Touch& touch);
    void setNailAt(engine::Vec2 point);
    void takeHammer(const engine::Touch& touch);
    void strikeAt(engine::Vec2 point);
    void driveIn(engine::Node* nail);
    void raiseTray();
    void takeCarriage(engine::Node* carriage, const engine::Touch& touch);
    void hangCarriageAt(const engine::Sprite* carriage, engine::Vec2 point);
    void lowerTray();
    void paintAt(engine::Vec2 point);

    engine::Node* brokenToy() const { return ui("root/po"); }
    engine::Node* nailBox() const { return ui("root/sy/dingzi_he"); }
    engine::Node* hammer() const { return ui("root/sy/chuizi"); }
    engine::Node* brush() const { return ui("root/sy/bi"); }
    engine::Node* tray() const { return ui("ui"); }
    /// Each is hidden at first, flashes over its hole, is solid once set, and is hidden again once driven in.
    std::vector<engine::Node*> nails() const;
    std::vector<engine::Node*> seats() const { return ui("root/lun")->children(); }
};

}  // namespace levels
