/*
 * Builds the display, the director and the loop from one setup, and wires them together.
 */
#include "host/game_window.h"

namespace host {

// Members are built in the order of their declaration in the class, and later ones use earlier
// ones: the director asks the display for its size, as the setup may have none, and the loop
// refers to the director. Keep that order.
GameWindow::GameWindow(engine::Application& application, engine::Host& host, const GameSetup& setup)
    : display_(engine::Display::openWindow({.title = "Luna's Workshop",
                                            .size = setup.size,
                                            .fullscreen = setup.fullscreen,
                                            .format = application.surfaceFormat(),
                                            .iconPath = setup.assetFolder + "/desktop/icon.png"})),
      director_({.windowSize = display_->size(),
                 .assetFolder = setup.assetFolder,
                 .settingsFile = setup.settingsFile,
                 .serverAddress = setup.serverAddress,
                 .host = &host,
                 .audio = &audio_,
                 .display = display_.get()}),
      loop_(application, director_) {}

}  // namespace host
