#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"

struct Mix_Chunk;

namespace engine {

/// The open sound device and the effects decoded for it, by full path. Its calls may take a while.
class Mixer final {
public:
    /// Null when there is no device.
    static std::unique_ptr<Mixer> open();
    ~Mixer();

    void playEffect(EffectId id, const std::string& path, bool loop);
    bool isPlaying(EffectId id) const;
    void stopEffect(EffectId id);
    void stopAllEffects();

    void playMusic(const std::string& path);
    void stopMusic();
    void setMusicVolume(float volume);

    void setSuspended(bool suspended);
    void purge();

private:
    struct Music;
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const;
    };
    /// What a channel plays, or played last.
    struct Channel {
        EffectId id = 0;
        const Mix_Chunk* chunk = nullptr;
    };

    Mixer();
    Mix_Chunk* load(const std::string& path);
    bool isInUse(const Mix_Chunk* chunk) const;
    int idleChannel();
    int channelOf(EffectId id) const;

    /// A file that cannot be decoded keeps a null entry, so that it is reported once.
    std::map<std::string, std::unique_ptr<Mix_Chunk, FreeChunk>> effects_;
    std::vector<Channel> channels_;
    std::unique_ptr<Music> music_;
};

}  // namespace engine
