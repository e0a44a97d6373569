#pragma once

#include "frame/base_view.h"

namespace screens {

/// The pop-up that asks for a rating in the store.
class PingFenView final : public frame::SUIView {
public:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void onRun() override;

    bool answered_ = false;
};

}  // namespace screens
