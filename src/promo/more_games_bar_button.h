#pragma once

#include "promo/more_games_button.h"

namespace promo {

/// The more-games button of the button bar: smaller, and without the teaser.
class MoreGamesBtnView final : public MoreGamesView {
public:
    /// The button has no words, so it looks the same in every language.
    void changeLanguage() {}

private:
    void onRun() override;
};

}  // namespace promo
