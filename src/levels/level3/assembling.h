#pragma once

#include "levels/mini_game.h"

namespace levels {

/// The pop-up in which the telescope is put together: a screw into the stand, then the big tube, then the
/// small one.
class ZUPAGK3PinZhuangView final : public MiniGame {
public:
    static constexpr const char* kDoneEvent = "pinzhuang_over";

    struct Tube;

private:
    void onRun() override;
    void onPress(const engine::Touch& touch) override;
    void onDragMoved(engine::Node* tool, engine::Vec2 probe) override;

    void offerScrew();
    void driveScrew();
    void fitBigTube();
    void fitSmallTube();
    void slideHome(const Tube& tube);

    engine::Node* part(std::string_view name) const { return ui("root")->find(name); }
};

}  // namespace levels
