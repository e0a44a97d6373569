#pragma once

#include "frame/base_view.h"

namespace screens {

/// The customer-service panel, which tells a parent where to find help.
class KeFuView final : public frame::SUIView {
public:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void onRun() override;
};

}  // namespace screens
