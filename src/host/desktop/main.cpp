/*
 * Runs the game as a desktop program. Options are parsed first, and a parse that yields an exit
 * status ends the process before a window exists. Otherwise `play` finds the assets, builds the
 * host and the window, and runs the frame loop. A runtime error on the way becomes one line on the
 * error stream and a failing status.
 */
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "frame/game_app.h"
#include "host/desktop/desktop_host.h"
#include "host/desktop/options.h"
#include "host/desktop/places.h"
#include "host/game_window.h"

namespace host {
namespace {

void play(const Options& options) {
    const auto assetFolder = findAssetFolder();
    if (!assetFolder) throw std::runtime_error("cannot find the folder of pictures and sounds, assets/");

    // The window's director is given a pointer to this host, so the host is declared first and
    // outlives the window.
    DesktopHost desktop(options.storeUrl);
    GameWindow window(frame::applicationInit(), desktop,
                      {.assetFolder = *assetFolder,
                       .settingsFile = settingsFile(),
                       .serverAddress = options.server,
                       .size = options.size,
                       .fullscreen = options.fullscreen});
    if (!window.loop().run()) throw std::runtime_error("the game did not start");
}

}  // namespace
}  // namespace host

int main(int argc, char** argv) {
    const auto parsed = host::parseOptions(argc, argv, std::cout, std::cerr);
    if (const auto* status = std::get_if<host::ExitStatus>(&parsed)) return status->code;
    try {
        host::play(std::get<host::Options>(parsed));
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        std::cerr << "lunas-workshop: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
