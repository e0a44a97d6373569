/*
 * Builds the game around a director that talks to recorders in place of a real host and real
 * sound, unless the options bring their own, and then drives it by hand. Each touch or press of
 * the back key is handed to the director's input and followed by one step, so the game has had a
 * step to react when the call returns. Warnings are gathered by a log capture that is in place
 * before the launch.
 */
#include "puppet/puppet.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/render/display.h"
#include "frame/game_app.h"

using namespace engine;

namespace puppet {

// temporaryHome_ is declared ahead of home_, so it already exists when emplace fills it here, and
// its folder is removed only after the director is gone.
Puppet::Puppet(const Options& options)
    : home_(options.home.empty() ? temporaryHome_.emplace().path() : options.home),
      capture_([this](LogKind kind, const std::string& line) {
          if (kind == LogKind::Warning) warnings_.push_back(line);
      }),
      runStep_(options.runStep) {
    host_.setAnswer("getLanguage", std::to_string(static_cast<int>(options.language)));
    host_.setAnswer("getSDPictures", home_ / "screenshot.png");
    host_.setAnswer("hasRatingPage", "1");
    // Set after the defaults above, so an option for the same method replaces them.
    for (const auto& [method, answer] : options.answers) host_.setAnswer(method, answer);

    Application& application = frame::applicationInit();
    director_.emplace(DirectorConfig{
        .windowSize = options.size,
        .safeArea = options.safeArea,
        .assetFolder = BAKED_ASSETS,
        .settingsFile = options.settingsFile.value_or(home_ / ".config/lunas-workshop/settings.xml"),
        .serverAddress = options.server,
        .randomSeed = options.seed,
        .host = options.host ? options.host : &host_,
        .audio = options.audio ? options.audio : &audio_,
        .display = options.display});
    application.launch();
    if (!options.scene) return;
    // The consent that is skipped is not to be heard either.
    audio_.takeSounds();
    frame::ScreenManager::getInstance()->changeScene(*options.scene, false);
}

void Puppet::step(long count) {
    for (; count > 0; --count, ++stepCount_) runStep_();
}

void Puppet::pass(Seconds time) {
    // Rounds to the nearest whole step: the time of 2.4 steps runs two, and less than half a step
    // runs none.
    step(std::lround(time / kStep));
}

void Puppet::fingerDown(int finger, Vec2 point) {
    director_->input().fingerDown(finger, point);
    step();
}

void Puppet::fingerMove(int finger, Vec2 point) {
    director_->input().fingerMove(finger, point);
    step();
}

void Puppet::fingerUp(int finger, Vec2 point) {
    director_->input().fingerUp(finger, point);
    step();
}

void Puppet::back() {
    director_->input().releaseKey(Key::Back);
    step();
}

Image Puppet::picture() {
    return director_->display().snapshot({&root()}, kBlack);
}

bool Puppet::saveScreenshot(const std::string& path) {
    return picture().savePng(path, false);
}

}  // namespace puppet
