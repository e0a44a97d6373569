#pragma once

#include <functional>
#include <memory>

#include "engine/audio/mixer_audio.h"
#include "engine/render/display.h"
#include "support/player/level_player.h"

namespace bench {

constexpr int kLevelCount = 6;

/// The game in a window with real sound, and the test player to take it through its screens.
class Tour final {
public:
    /// Launches on the logo. `runFrame` is called in place of each step, and has to run it.
    Tour(engine::Size window, std::function<void()> runFrame);

    /// Through the home screen.
    void goToMap();
    /// From the map through the celebration, and back to the map.
    void playLevel(int level);
    bool isCovered();

private:
    void waitForScreen(frame::CURRENTSCENE scene);

    std::unique_ptr<engine::Display> display_;
    engine::MixerAudio audio_;
    support::LevelPlayer player_;
};

}  // namespace bench
