/*
 * Records each request for sound without playing it; a missing file is reported, yet the request
 * is recorded all the same.
 */
#include "support/FakeAudio.h"

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace support {
namespace {

void reportIfMissing(const std::string& path) {
    if (!engine::Files::instance->exists(path)) engine::reportMissing("sound", path);
}

}  // namespace

void FakeAudio::playMusic(const std::string& path) {
    reportIfMissing(path);
    music = path;
    ++musicStarts;
}

std::optional<engine::EffectId> FakeAudio::playEffect(const std::string& path, bool loop) {
    reportIfMissing(path);
    playedEffects.push_back(path);
    // Ids count up from 1, so two loops of one path can be stopped separately.
    const engine::EffectId effect{++_lastEffect};
    if (loop) loopingEffects.emplace(effect, path);
    return effect;
}

}  // namespace support
