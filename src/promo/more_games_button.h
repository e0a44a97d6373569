#pragma once

#include "frame/base_view.h"

namespace promo {

/// The home screen's button to the wall of other games. Its picture keeps changing, a light runs along its
/// edge, and a teaser comes out from behind it.
class MoreGamesView : public frame::BaseView {
public:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    /// Starts the changing picture and the running light.
    void addAction();

private:
    void onRun() override;
    void enterWithTeaser();
};

}  // namespace promo
