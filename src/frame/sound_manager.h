#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/seconds.h"
#include "engine/core/singleton.h"

namespace frame {

constexpr const char* kBackgroundMusic = "sound/bg.mp3";

/// Plays all of the game's sound, under the sound switch. While the switch is off no effect starts and the
/// music runs on in silence.
class SoundManager final : public engine::Singleton<SoundManager> {
public:
    bool getSoundFlag() const { return soundFlag_; }
    /// Only sets the flag; `stopSound` and `playSound` work the switch and store it.
    void setSoundFlag(bool on) { soundFlag_ = on; }
    void stopSound();
    void playSound();

    /// Gives 0 when nothing plays.
    engine::EffectId playEffect(const std::string& file);
    void stopEffect(engine::EffectId id);
    /// Plays the effect unless the interval of an earlier timed effect, of whatever file, is still running.
    engine::EffectId playTimeEffect(const std::string& file, engine::Seconds interval);
    void playLoopEffect(const std::string& file);
    /// Stops the oldest loop of that file.
    void stopLoopEffect(const std::string& file);
    void stopAllLoopEffect();
    void stopAllEffect();

    void playClickTool() { playEffect("click_btn.mp3"); }
    void playClickToolDouDou() { playEffect("doudou.mp3"); }
    void playAddTool() { playEffect("daojuchuxian.mp3"); }

    void playBgSound(const std::string& file);
    void stopBgSound();
    /// Brings the music back after an ad, and mutes it for one.
    void playBgSoundAD();
    void stopBgSoundAD();

private:
    struct LOOPEFFECT {
        std::string file;
        engine::EffectId id;
    };

    std::vector<LOOPEFFECT> loops_;
    bool timeEffectBusy_ = false;
    bool soundFlag_ = true;
};

/// Short for `SoundManager::getInstance()`.
inline SoundManager& sounds() {
    return *SoundManager::getInstance();
}

}  // namespace frame
