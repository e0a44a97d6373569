#pragma once

#include "kit/overlays/result_view.h"

namespace kit {

/// The board of a lost game. The parent view is told "game_default" when it has flown off.
class GameDefaultView final : public ResultView {
public:
    GameDefaultView()
        : ResultView({.sound = "Tamberlyn/default.mp3",
                      .hiddenPicture = "success",
                      .leavingTurn = -25,
                      .event = "game_default",
                      .reportsAtTap = false}) {}
};

}  // namespace kit
