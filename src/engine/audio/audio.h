#pragma once

#include <string>

namespace engine {

/// Tells one playing effect from another; never 0.
using EffectId = unsigned;

/// One music track and any number of effects, by asset name.
class Audio {
public:
    virtual ~Audio() = default;

    /// Gives 0 when the effect cannot be played.
    virtual EffectId playEffect(const std::string& file, bool loop) = 0;
    virtual void stopEffect(EffectId id) = 0;
    virtual void stopAllEffects() = 0;

    /// Loops the file in place of the music that plays.
    virtual void playMusic(const std::string& file) = 0;
    virtual void stopMusic() = 0;
    /// From 0 to 1; it holds for later music too.
    virtual void setMusicVolume(float volume) = 0;

    /// Holds the effects while the game is in the background, where no step would end a loop. Music plays on.
    virtual void setSuspended(bool) {}
    /// Forgets loaded effects that are not playing.
    virtual void purge() {}
};

/// Plays nothing.
class SilentAudio final : public Audio {
public:
    EffectId playEffect(const std::string&, bool) override { return 0; }
    void stopEffect(EffectId) override {}
    void stopAllEffects() override {}
    void playMusic(const std::string&) override {}
    void stopMusic() override {}
    void setMusicVolume(float) override {}
};

}  // namespace engine
