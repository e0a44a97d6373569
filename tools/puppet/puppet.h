#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "frame/language_manager.h"
#include "frame/screen_manager.h"
#include "puppet/recording_audio.h"
#include "puppet/recording_host.h"
#include "puppet/temporary_folder.h"

namespace puppet {

struct Options {
    /// Skips the consent and opens this screen without the cover.
    std::optional<frame::CURRENTSCENE> scene{};
    engine::Size size = frame::kDesignSize;
    /// The host's answer; a language that is stored in the home folder comes first.
    frame::LANGUAGE_TYPE language = frame::LANGUAGE_TYPE::English;
    unsigned seed = 1;
    /// Stands in for the user's home folder; by default a fresh temporary one.
    std::filesystem::path home{};
    /// Where the settings are kept: by default under the home folder, as on a desktop; an empty path keeps
    /// none.
    std::optional<std::filesystem::path> settingsFile{};
    std::string server = engine::DirectorConfig{}.serverAddress;
    std::optional<engine::Rect> safeArea{};
    /// The host's answers from the very start. A method without one is missing.
    std::map<std::string, std::optional<std::string>> answers{};
    /// Takes the game's calls in place of the recording host, and outlives the puppet.
    engine::Host* host = nullptr;

    // For measuring. Both of these outlive the puppet; without them it draws offscreen and records its
    // sounds.
    engine::Display* display = nullptr;
    engine::Audio* audio = nullptr;
    /// Stands in for the director's step, which it has to call.
    std::function<void()> runStep = [] { engine::director().step(); };
};

/// The real game, launched without a display and with a clock that moves only when told. One exists at a
/// time.
class Puppet final {
public:
    explicit Puppet(const Options& options = {});

    void step(long count = 1);
    void pass(engine::Seconds time);
    /// The steps run since the launch.
    long stepCount() const { return stepCount_; }

    // Each of these runs one step.
    void fingerDown(int finger, engine::Vec2 point);
    void fingerMove(int finger, engine::Vec2 point);
    void fingerUp(int finger, engine::Vec2 point);
    void back();

    engine::Node& root() const { return *director_->runningScene(); }
    /// Draws the frame.
    engine::Image picture();
    bool saveScreenshot(const std::string& path);

    const std::filesystem::path& home() const { return home_; }
    RecordingHost& host() { return host_; }
    RecordingAudio& audio() { return audio_; }
    std::vector<std::string> takeWarnings() { return std::exchange(warnings_, {}); }

private:
    std::optional<TemporaryFolder> temporaryHome_;
    std::filesystem::path home_;
    std::vector<std::string> warnings_;
    engine::LogCapture capture_;
    RecordingHost host_;
    RecordingAudio audio_;
    std::optional<engine::Director> director_;
    std::function<void()> runStep_;
    long stepCount_ = 0;
};

}  // namespace puppet
