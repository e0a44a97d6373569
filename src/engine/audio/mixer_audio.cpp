/*
 * Turns each call into an order that one worker thread runs on the `Mixer`, in the sequence
 * posted. `post` queues orders under `mutex_`, and `work` takes them through `awaitOrder` until a
 * stop is requested and the queue is empty. Files are located and ids given on the calling side,
 * so the worker touches neither `missing_` nor `lastId_`.
 */
#include "engine/audio/mixer_audio.h"

#include <SDL_thread.h>

#include <utility>

#include "engine/audio/mixer.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/files/asset_paths.h"

namespace engine {

EffectId MixerAudio::playEffect(const std::string& file, bool loop) {
    const auto path = locate(file);
    if (!path) return 0;
    // Ids start at 1, which leaves 0 to mean that nothing will play.
    const EffectId id = ++lastId_;
    post([=](Mixer& mixer) { mixer.playEffect(id, *path, loop); });
    return id;
}

void MixerAudio::stopEffect(EffectId id) {
    post([=](Mixer& mixer) { mixer.stopEffect(id); });
}

void MixerAudio::stopAllEffects() {
    post(&Mixer::stopAllEffects);
}

void MixerAudio::playMusic(const std::string& file) {
    if (const auto path = locate(file)) {
        post([=](Mixer& mixer) { mixer.playMusic(*path); });
    } else {
        stopMusic();
    }
}

void MixerAudio::stopMusic() {
    post(&Mixer::stopMusic);
}

void MixerAudio::setMusicVolume(float volume) {
    post([=](Mixer& mixer) { mixer.setMusicVolume(volume); });
}

void MixerAudio::setSuspended(bool suspended) {
    post([=](Mixer& mixer) { mixer.setSuspended(suspended); });
}

void MixerAudio::purge() {
    post(&Mixer::purge);
}

std::optional<std::string> MixerAudio::locate(const std::string& file) {
    auto path = director().assets().find(file);
    // `insert` reports true only for a new name, so each missing file is logged once.
    if (!path && missing_.insert(file).second) logWarning("Missing asset: %s", file.c_str());
    return path;
}

void MixerAudio::post(Order order) {
    // `thread_` is the last member, so it is stopped and joined while the queue and the mutex
    // still exist.
    if (!thread_.joinable()) thread_ = std::jthread([this](std::stop_token stop) { work(stop); });
    const std::lock_guard lock(mutex_);
    orders_.push_back(std::move(order));
    posted_.notify_one();
}

void MixerAudio::work(const std::stop_token& stop) {
    std::unique_ptr<Mixer> mixer = Mixer::open();
    while (const auto order = awaitOrder(stop)) {
        // Without a device the orders are still taken and dropped, so the queue does not grow.
        if (mixer) (*order)(*mixer);
    }
    mixer.reset();
    // SDL tidies up only after threads of its own.
    SDL_TLSCleanup();
}

std::optional<MixerAudio::Order> MixerAudio::awaitOrder(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // After a stop request this still returns true while orders remain, so those already queued
    // are carried out first.
    if (!posted_.wait(lock, stop, [this] { return !orders_.empty(); })) return std::nullopt;
    Order order = std::move(orders_.front());
    orders_.pop_front();
    return order;
}

}  // namespace engine
