#pragma once

#include "frame/base_view.h"

namespace screens {

/// The title screen. The title is wiped in, Luna and the dog slide in, and the start button drops from above.
class HomeView final : public frame::BaseView {
public:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void onRun() override;
    void update() override;

    void addCornerViews();
    void addNotice();
    void hideUntilEntrance();
    void addAnimate();
    void followWipe();
    void endWipe();
    void dropStartButton();
    void celebrateTitle();
    void onStart();
};

}  // namespace screens
