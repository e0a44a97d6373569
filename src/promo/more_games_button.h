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

/// The same button in the button bar: smaller, and without the teaser.
class MoreGamesBtnView final : public MoreGamesView {
public:
    /// The button has no words, so it looks the same in every language.
    void changeLanguage() {}

private:
    void onRun() override;
};

}  // namespace promo
