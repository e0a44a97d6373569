#pragma once

#include "levels/piece_tray.h"

namespace levels {

/// The robot's circuit board. The child taps five burnt chips away and drags five new ones to their sockets.
class ZUPAGK2DLBView final : public PieceTrayGame {
public:
    static constexpr const char* kDoneEvent = "DLB_over";

    ZUPAGK2DLBView() : PieceTrayGame("root/uhy_xin") {}

private:
    void onRun() override;
    void onPress(const engine::Touch& touch) override;
    void onPieceTaken(engine::Node* chip) override;
    void onPieceFitted(engine::Node* chip, engine::Node* socket) override;

    void removeBurntChip(engine::Node* chip);
    void raiseTray();
    engine::Node* burntChip(int number) const;

    int burntRemoved_ = 0;
    engine::Vec2 boardHome_;
};

}  // namespace levels
