#pragma once

namespace frame {

/// Builds the one scene of the game: its four root layers and the banner's sprites.
class GameMain final {
public:
    static void onRun();
};

}  // namespace frame
