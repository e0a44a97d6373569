#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "engine/audio/audio.h"

namespace engine {

class Mixer;

/// Real sound. A thread of its own opens the device and decodes the files, so no call here waits for either.
/// Without a device it is silent. Make it after the window, and let it go first.
class MixerAudio final : public Audio {
public:
    EffectId playEffect(const std::string& file, bool loop) override;
    void stopEffect(EffectId id) override;
    void stopAllEffects() override;
    void playMusic(const std::string& file) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    void setSuspended(bool suspended) override;
    void purge() override;

private:
    using Order = std::function<void(Mixer&)>;

    std::optional<std::string> locate(const std::string& file);
    void post(Order order);
    void work(const std::stop_token& stop);
    std::optional<Order> awaitOrder(const std::stop_token& stop);

    EffectId lastId_ = 0;
    std::set<std::string> missing_;

    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::deque<Order> orders_;
    /// Started by the first order.
    std::jthread thread_;
};

}  // namespace engine
