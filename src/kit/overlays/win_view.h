#pragma once

#include "kit/overlays/result_view.h"

namespace kit {

/// The board of a won game. The parent view is told "game_win" at the tap.
class GameWinView final : public ResultView {
public:
    GameWinView()
        : ResultView({.sound = "Tamberlyn/renrenhappy.mp3",
                      .hiddenPicture = "default",
                      .leavingTurn = 25,
                      .event = "game_win",
                      .reportsAtTap = true}) {}
};

}  // namespace kit
