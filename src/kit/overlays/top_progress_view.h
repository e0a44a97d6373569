#pragma once

#include "kit/overlays/progress_view.h"

namespace kit {

/// The progress bar lying at the top centre. Its decoration stays where it is, and it leaves upwards.
class GameLoadingBarTCView final : public GameLoadingBarView {
public:
    /// 1 to 3 are pictures.
    void setZhuangShiTextureWithTag(int tag) override {
        if (tag >= 1 && tag <= kDecorationCount) showDecoration(tag);
    }

private:
    static constexpr int kDecorationCount = 3;
    static constexpr engine::Vec2 kWayOut{0, 400};

    void onRun() override { loadBar("uhy_csb/game_jdt_tc.csb", frame::ALIGNTYPE::Top, kWayOut); }
    void moveDecoration(float) override {}
};

}  // namespace kit
