/*
 * Plays sound effects and one endless music track through SDL_mixer. `open` starts the audio
 * subsystem and the device, and the destructor takes both down. Effects are decoded on first use
 * into `effects_`, while `channels_` mirrors SDL_mixer's channels by index. Finding an effect by
 * id therefore means scanning `channels_` and asking SDL_mixer whether that channel still plays.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kAllChannels = -1;
// Must differ from -1, which `Mix_HaltChannel` takes to mean all channels.
constexpr int kNoChannel = -2;
constexpr int kEndlessly = -1;

void warnUnplayable(const std::string& path) {
    logWarning("Unplayable sound: %s (%s)", path.c_str(), Mix_GetError());
}

}  // namespace

/// A track that is decoded while it plays.
struct Mixer::Music {
    std::string path;
    // Members initialise in declaration order, so `path` must stay above the stream that is loaded
    // from it.
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream{Mix_LoadMUS(path.c_str()), &Mix_FreeMusic};
};

void Mixer::FreeChunk::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

std::unique_ptr<Mixer> Mixer::open() {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) == 0) {
        return std::unique_ptr<Mixer>(new Mixer);
    }
    logDebug("No sound: %s", SDL_GetError());
    // A failed device open still has to give back the subsystem; a failed init has nothing to give
    // back.
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

Mixer::Mixer() : channels_(Mix_AllocateChannels(MIX_CHANNELS)) {}

Mixer::~Mixer() {
    // Music and chunks go while the device is still open. Left to the member destructors, they
    // would be freed only after `Mix_CloseAudio`.
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::playEffect(EffectId id, const std::string& path, bool loop) {
    Mix_Chunk* chunk = load(path);
    if (!chunk) return;
    const int channel = idleChannel();
    channels_[channel] = {id, chunk};
    Mix_PlayChannel(channel, chunk, loop ? kEndlessly : 0);
}

bool Mixer::isPlaying(EffectId id) const {
    return channelOf(id) != kNoChannel;
}

void Mixer::stopEffect(EffectId id) {
    if (const int channel = channelOf(id); channel != kNoChannel) Mix_HaltChannel(channel);
}

void Mixer::stopAllEffects() {
    Mix_HaltChannel(kAllChannels);
}

void Mixer::playMusic(const std::string& path) {
    stopMusic();
    // A track whose load failed keeps its path with a null stream, so asking for it again neither
    // reloads it nor warns twice.
    if (!music_ || music_->path != path) {
        music_.reset(new Music{path});
        if (!music_->stream) warnUnplayable(path);
    }
    if (music_->stream) Mix_PlayMusic(music_->stream.get(), kEndlessly);
}

void Mixer::stopMusic() {
    Mix_HaltMusic();
}

void Mixer::setMusicVolume(float volume) {
    // SDL_mixer counts volume from 0 to 128: 0.3 gives 38.4 and so 38, and 1.7 is clamped to 128.
    Mix_VolumeMusic(static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

void Mixer::setSuspended(bool suspended) {
    if (suspended) {
        Mix_Pause(kAllChannels);
    } else {
        Mix_Resume(kAllChannels);
    }
}

void Mixer::purge() {
    // Null entries stay, or a broken file would be loaded and reported again after each purge.
    std::erase_if(effects_,
                  [this](const auto& entry) { return entry.second && !isInUse(entry.second.get()); });
}

Mix_Chunk* Mixer::load(const std::string& path) {
    const auto [entry, isNew] = effects_.try_emplace(path);
    if (isNew) {
        entry->second.reset(Mix_LoadWAV(path.c_str()));
        if (!entry->second) warnUnplayable(path);
    }
    return entry->second.get();
}

bool Mixer::isInUse(const Mix_Chunk* chunk) const {
    // A channel remembers its chunk after it stops, so a matching pointer alone does not mean the
    // chunk is in use.
    return std::ranges::any_of(
        channels_, [&](const Channel& channel) { return channel.chunk == chunk && isPlaying(channel.id); });
}

int Mixer::idleChannel() {
    const int count = static_cast<int>(channels_.size());
    for (int channel = 0; channel < count; ++channel) {
        if (!Mix_Playing(channel)) return channel;
    }
    // With all 8 channels busy this asks for 16 and returns 8, the first new index. `channels_`
    // grows along to keep the indices matched.
    channels_.resize(Mix_AllocateChannels(2 * count));
    return count;
}

int Mixer::channelOf(EffectId id) const {
    for (int channel = 0; channel < std::ssize(channels_); ++channel) {
        if (channels_[channel].id == id && Mix_Playing(channel)) return channel;
    }
    return kNoChannel;
}

}  // namespace engine
