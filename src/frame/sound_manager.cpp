/*
 * Plays effects, loops and music through the director's audio, with one flag deciding what may be
 * heard. Effects are refused while the flag is off, whereas music is only muted, so switching on
 * again just needs the volume. Loops are listed by file so that they can be stopped by name.
 */
#include "frame/sound_manager.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/scene/node.h"
#include "frame/local_manager.h"

using namespace engine;

namespace frame {
namespace {

Audio& audio() {
    return director().audio();
}

}  // namespace

// The loops are forgotten here, so `playSound` brings back the music but no loop.
void SoundManager::stopSound() {
    soundFlag_ = false;
    audio().stopAllEffects();
    loops_.clear();
    audio().setMusicVolume(0);
    LocalManager::getInstance()->writeLocal_Sound();
}

void SoundManager::playSound() {
    soundFlag_ = true;
    audio().setMusicVolume(1);
    LocalManager::getInstance()->writeLocal_Sound();
}

EffectId SoundManager::playEffect(const std::string& file) {
    return soundFlag_ ? audio().playEffect(file, false) : 0;
}

void SoundManager::stopEffect(EffectId id) {
    if (soundFlag_ && id != 0) audio().stopEffect(id);
}

// The interval is taken even while sound is off. With 2 s, a call at 0 s plays, one at 1.5 s gives
// 0 and one at 2.5 s plays again.
EffectId SoundManager::playTimeEffect(const std::string& file, Seconds interval) {
    if (timeEffectBusy_) return 0;
    timeEffectBusy_ = true;
    director().runningScene()->run(after(interval, [this] { timeEffectBusy_ = false; }));
    return playEffect(file);
}

// Starting a file twice makes two entries, which take two calls of `stopLoopEffect`.
void SoundManager::playLoopEffect(const std::string& file) {
    if (soundFlag_) loops_.push_back({file, audio().playEffect(file, true)});
}

void SoundManager::stopLoopEffect(const std::string& file) {
    const auto loop = std::ranges::find(loops_, file, &LOOPEFFECT::file);
    if (loop == loops_.end()) return;
    audio().stopEffect(loop->id);
    loops_.erase(loop);
}

void SoundManager::stopAllLoopEffect() {
    for (const LOOPEFFECT& loop : loops_) audio().stopEffect(loop.id);
    loops_.clear();
}

void SoundManager::stopAllEffect() {
    stopAllLoopEffect();
    audio().stopAllEffects();
}

void SoundManager::playBgSound(const std::string& file) {
    // Muted first, so that not even the first note is heard.
    if (!soundFlag_) audio().setMusicVolume(0);
    audio().playMusic(file);
}

void SoundManager::stopBgSound() {
    audio().stopMusic();
}

// With the switch off neither ad method touches the volume, so the end of an ad cannot unmute the
// music.
void SoundManager::playBgSoundAD() {
    if (soundFlag_) audio().setMusicVolume(1);
}

void SoundManager::stopBgSoundAD() {
    if (soundFlag_) audio().setMusicVolume(0);
}

}  // namespace frame
