/*
 * Notes each start of an effect or of music in one shared list, and keeps looped effects apart
 * under their ids until they are stopped.
 */
#include "puppet/recording_audio.h"

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/files/asset_paths.h"

namespace puppet {

std::vector<std::string> RecordingAudio::loops() const {
    std::vector<std::string> files;
    for (const auto& [id, file] : loops_) files.push_back(file);
    return files;
}

engine::EffectId RecordingAudio::playEffect(const std::string& file, bool loop) {
    noteStart(file);
    // Ids only grow, from 1 on, and loops_ is sorted by id, so loops() lists the oldest first.
    ++lastId_;
    if (loop) loops_[lastId_] = file;
    return lastId_;
}

void RecordingAudio::playMusic(const std::string& file) {
    noteStart(file);
    music_ = file;
}

void RecordingAudio::noteStart(const std::string& file) {
    if (!engine::director().assets().find(file)) engine::logWarning("missing sound: %s", file.c_str());
    started_.push_back(file);
}

}  // namespace puppet
