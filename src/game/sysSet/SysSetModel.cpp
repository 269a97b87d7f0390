/*
 * Loads each setting from the device's store, with the config table as fallback, and keeps it in a
 * field that the getters read. Ordinary changes write field and store together. For sound, switch
 * and percentage are combined into one volume for the audio manager, which has to be sent again
 * after either changes.
 */
#include "game/sysSet/SysSetModel.h"

#include <algorithm>
#include <string>

#include "data/cfg/SysSetData.h"
#include "engine/io/UserDefault.h"
#include "sys/AudioManager.h"

namespace game {
namespace {

constexpr int kFullVolume = 100;

// Clamps whatever was stored or configured: 130 is read as 100, and -5 as 0.
int readVolume(std::string_view key) {
    return std::clamp(SysSetModel::getIntegerForKey(key, SysSetModel::getDefaultConfig(key)), 0, kFullVolume);
}

}  // namespace

// The audio manager, the user store and the config table must be ready before this runs, since it
// reads and applies everything at once.
SysSetModel::SysSetModel()
    : _musicStatus(readSwitch(kMusic)),
      _soundEffStatus(readSwitch(kSoundEff)),
      _strangerChatStatus(readSwitch(kStrangerChat)),
      _autoTeamStatus(readSwitch(kAutoTeam)),
      _friendApplyStatus(readSwitch(kFriendApply)),
      _autoShoesStatus(readSwitch(kAutoShoes)),
      _worldVoiceStatus(readSwitch(kWorldVoice)),
      _nearbyVoiceStatus(readSwitch(kNearbyVoice)),
      _guildVoiceStatus(readSwitch(kGuildVoice)),
      _teamVoiceStatus(readSwitch(kTeamVoice)),
      _privateVoiceStatus(readSwitch(kPrivateVoice)),
      _musicValue(readVolume(kMusicValue)),
      _soundEffValue(readVolume(kSoundEffValue)) {
    setBgMusicVolumn();
    setsoundEffVolumn();
}

void SysSetModel::setMusicStatus(bool on) {
    store(kMusic, _musicStatus, on);
    setBgMusicVolumn();
}

void SysSetModel::setSoundEffStatus(bool on) {
    store(kSoundEff, _soundEffStatus, on);
    setsoundEffVolumn();
}

// While the music is switched off the new volume is stored but stays silent, because the switch
// decides in setBgMusicVolumn.
void SysSetModel::setMusicValue(int percent) {
    _musicValue = std::clamp(percent, 0, kFullVolume);
    setIntegerForKey(kMusicValue, _musicValue);
    setBgMusicVolumn();
}

void SysSetModel::setSoundEffValue(int percent) {
    _soundEffValue = std::clamp(percent, 0, kFullVolume);
    setIntegerForKey(kSoundEffValue, _soundEffValue);
    setsoundEffVolumn();
}

void SysSetModel::setBgMusicVolumn() const {
    // 45 with the switch on gives 0.45. Without the cast, whole division would give 0 for
    // everything below 100.
    sys::AudioManager::instance->setBgMusicVolumn(_musicStatus ? float(_musicValue) / kFullVolume : 0);
}

void SysSetModel::setsoundEffVolumn() const {
    sys::AudioManager::instance->setEffectVolumn(_soundEffStatus ? float(_soundEffValue) / kFullVolume : 0);
}

// Bypasses store(), so the saved switches survive for speechResetSound; until then both getters
// report false.
void SysSetModel::speechCloseSound() {
    _musicStatus = false;
    _soundEffStatus = false;
    setBgMusicVolumn();
    setsoundEffVolumn();
}

// Reads the store rather than a remembered state, so a switch changed during the voice message
// keeps its new value.
void SysSetModel::speechResetSound() {
    _musicStatus = readSwitch(kMusic);
    _soundEffStatus = readSwitch(kSoundEff);
    setBgMusicVolumn();
    setsoundEffVolumn();
}

bool SysSetModel::getBoolForKey(std::string_view key, bool fallback) {
    return engine::UserDefault::instance->getBoolForKey(key, fallback);
}

void SysSetModel::setBoolForKey(std::string_view key, bool value) {
    engine::UserDefault::instance->setBoolForKey(key, value);
}

int SysSetModel::getIntegerForKey(std::string_view key, int fallback) {
    return engine::UserDefault::instance->getIntegerForKey(key, fallback);
}

void SysSetModel::setIntegerForKey(std::string_view key, int value) {
    engine::UserDefault::instance->setIntegerForKey(key, value);
}

int SysSetModel::getDefaultConfig(std::string_view key, bool asSwitch) {
    const int value = config::SysSetData.DATA1.at(std::string(key)).value;
    return asSwitch ? int{value > 0} : value;
}

bool SysSetModel::readSwitch(std::string_view key) {
    // The default is an argument and is worked out first, so the table is consulted for the key
    // even when a value is stored.
    return getBoolForKey(key, getDefaultConfig(key, true) != 0);
}

// `field` refers to the model's own member, so memory and store change in one step.
void SysSetModel::store(std::string_view key, bool& field, bool on) {
    field = on;
    setBoolForKey(key, on);
}

}  // namespace game
