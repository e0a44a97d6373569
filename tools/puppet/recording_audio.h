#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio.h"

namespace puppet {

/// Audio that makes no sound but notes what it is asked to play. A missing file logs a warning.
class RecordingAudio final : public engine::Audio {
public:
    /// The effects and the music started since the last taking, oldest first.
    std::vector<std::string> takeSounds() { return std::exchange(started_, {}); }
    /// The looped effects that are playing, oldest first.
    std::vector<std::string> loops() const;
    /// Empty while none plays.
    const std::string& music() const { return music_; }
    float musicVolume() const { return musicVolume_; }

    engine::EffectId playEffect(const std::string& file, bool loop) override;
    void stopEffect(engine::EffectId id) override { loops_.erase(id); }
    void stopAllEffects() override { loops_.clear(); }
    void playMusic(const std::string& file) override;
    void stopMusic() override { music_.clear(); }
    void setMusicVolume(float volume) override { musicVolume_ = volume; }

private:
    void noteStart(const std::string& file);

    std::vector<std::string> started_;
    std::map<engine::EffectId, std::string> loops_;
    engine::EffectId lastId_ = 0;
    std::string music_;
    float musicVolume_ = 1;
};

}  // namespace puppet
