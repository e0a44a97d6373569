/*
 * Drives the real game through its screens with a test player, while the caller's function runs
 * each step and may time or draw it. Each move asks for a scene and then waits until it is there
 * and uncovered, so calls must follow the game's order: first to the map, then level by level. A
 * screen that does not open or a level that is not won ends the tour with an exception.
 */
#include "goals/tour.h"

#include <algorithm>
#include <stdexcept>

#include "engine/platform/frame_loop.h"
#include "frame/effect_layer.h"
#include "frame/game_app.h"
#include "frame/loading_view.h"

using namespace engine;
using namespace frame;

namespace bench {

constexpr Seconds kLookAround = 3;

Tour::Tour(Size window, std::function<void()> runFrame)
    : display_(Display::openWindow({.size = window, .format = applicationInit().surfaceFormat()})) {
    // The player gets bare pointers to the display and the audio, which are declared before it in
    // the class and so outlive it.
    player_.launch({.scene = CURRENTSCENE::Logo,
                    .size = window,
                    .display = display_.get(),
                    .audio = &audio_,
                    .runStep = std::move(runFrame)});
    prepareForRealPlay(director());
}

void Tour::goToMap() {
    waitForScreen(CURRENTSCENE::Home);
    player_.pass(kLookAround);
    ScreenManager::getInstance()->changeScene(CURRENTSCENE::Map);
    waitForScreen(CURRENTSCENE::Map);
    player_.pass(kLookAround);
}

void Tour::playLevel(int level) {
    ScreenManager::getInstance()->changeScene(levelScene(level));
    waitForScreen(levelScene(level));
    if (!player_.playToCelebration())
        throw std::runtime_error("level " + std::to_string(level) + " was not won");
    player_.pass(kLookAround);
    ScreenManager::getInstance()->changeScene(CURRENTSCENE::Map);
    waitForScreen(CURRENTSCENE::Map);
}

bool Tour::isCovered() {
    return std::ranges::any_of(EffectLayer::getInstance()->children(),
                               [](Node* node) { return dynamic_cast<LoadingView*>(node) != nullptr; });
}

void Tour::waitForScreen(CURRENTSCENE scene) {
    // The scene alone is not enough: the loading view may still lie over it.
    if (!player_.waitUntil([&] { return player_.sceneId() == scene && !isCovered(); })) {
        throw std::runtime_error("screen " + std::to_string(static_cast<int>(scene)) + " did not open");
    }
}

}  // namespace bench
