#pragma once

#include "levels/piece_tray.h"

namespace levels {

/// The robot's track close up. The child drags five wheels to the axles of their shape, where they turn.
class ZUPAGK2LDView final : public PieceTrayGame {
public:
    static constexpr const char* kDoneEvent = "lvdai_over";

    ZUPAGK2LDView() : PieceTrayGame("root/uhy_lun") {}

private:
    void onRun() override;
    void onPieceFitted(engine::Node* spare, engine::Node* wheel) override;
};

}  // namespace levels
