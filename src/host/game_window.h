#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/mixer_audio.h"
#include "engine/core/director.h"
#include "engine/net/bundled_site.h"
#include "engine/platform/frame_loop.h"
#include "engine/render/display.h"

namespace host {

struct GameSetup {
    std::string assetFolder;
    std::string settingsFile;
    std::string serverAddress{engine::kBundledSite};
    std::optional<engine::Size> size{};
    bool fullscreen = false;
};

/// The engine with a real window and real sound, ready to launch the game. Both hosts run it in one of these.
class GameWindow final {
public:
    /// Throws `std::runtime_error` when no window can be opened.
    GameWindow(engine::Application& application, engine::Host& host, const GameSetup& setup);

    engine::FrameLoop& loop() { return loop_; }

private:
    std::unique_ptr<engine::Display> display_;
    engine::MixerAudio audio_;
    engine::Director director_;
    engine::FrameLoop loop_;
};

}  // namespace host
