#pragma once

#include "levels/piece_tray.h"

namespace levels {

/// The inside of the robot's right arm. The child drags five pieces of wire to the gaps of their colour.
class ZUPAGK2DXView final : public PieceTrayGame {
public:
    static constexpr const char* kDoneEvent = "DX_over";

    ZUPAGK2DXView() : PieceTrayGame("root/uhy_xianhao") {}

private:
    void onRun() override;
    bool grabs(const engine::Node* wire, engine::Vec2 point) const override;
    std::string dragPicture(const engine::Node* wire) const override;
    void onPieceFitted(engine::Node* wire, engine::Node* gap) override;
};

}  // namespace levels
