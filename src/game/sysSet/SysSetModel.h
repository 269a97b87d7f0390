// The player's system settings as they stand: sound switches and volumes, the chat, team, friend and travel switches,
// and the voice-channel switches. Each is kept on the device under its own key, for every account and role played on
// it, and written the moment it changes; the sound ones are applied to the sound manager at once.
#pragma once

#include <string_view>

namespace game {

class SysSetModel {
public:
    /// Reads every setting, the table's default for one never stored, and applies both volumes.
    SysSetModel();

    bool getMusicStatus() const { return _musicStatus; }
    bool getSoundEffStatus() const { return _soundEffStatus; }
    bool getStrangerChatStatus() const { return _strangerChatStatus; }
    bool getAutoTeamStatus() const { return _autoTeamStatus; }
    bool getFriendApplyStatus() const { return _friendApplyStatus; }
    bool getAutoShoesStatus() const { return _autoShoesStatus; }
    bool getWorldVoiceStatus() const { return _worldVoiceStatus; }
    bool getNearbyVoiceStatus() const { return _nearbyVoiceStatus; }
    bool getGuildVoiceStatus() const { return _guildVoiceStatus; }
    bool getTeamVoiceStatus() const { return _teamVoiceStatus; }
    bool getPrivateVoiceStatus() const { return _privateVoiceStatus; }
    /// Percent of full volume, 0 to 100.
    int getMusicValue() const { return _musicValue; }
    int getSoundEffValue() const { return _soundEffValue; }

    void setMusicStatus(bool on);
    void setSoundEffStatus(bool on);
    /// Held to 0 to 100.
    void setMusicValue(int percent);
    void setSoundEffValue(int percent);
    void setStrangerChatStatus(bool on) { store(kStrangerChat, _strangerChatStatus, on); }
    void setAutoTeamStatus(bool on) { store(kAutoTeam, _autoTeamStatus, on); }
    void setFriendApplyStatus(bool on) { store(kFriendApply, _friendApplyStatus, on); }
    void setAutoShoesStatus(bool on) { store(kAutoShoes, _autoShoesStatus, on); }
    void setWorldVoiceStatus(bool on) { store(kWorldVoice, _worldVoiceStatus, on); }
    void setNearbyVoiceStatus(bool on) { store(kNearbyVoice, _nearbyVoiceStatus, on); }
    void setGuildVoiceStatus(bool on) { store(kGuildVoice, _guildVoiceStatus, on); }
    void setTeamVoiceStatus(bool on) { store(kTeamVoice, _teamVoiceStatus, on); }
    void setPrivateVoiceStatus(bool on) { store(kPrivateVoice, _privateVoiceStatus, on); }

    /// Apply the music or effect setting to the sound manager: silent while switched off, else at its volume.
    void setBgMusicVolumn() const;
    void setsoundEffVolumn() const;

    /// Silences music and effects for a voice message, without storing anything.
    void speechCloseSound();
    /// Puts the stored sound switches back in force after a voice message.
    void speechResetSound();

    static bool getBoolForKey(std::string_view key, bool fallback = false);
    static void setBoolForKey(std::string_view key, bool value);
    static int getIntegerForKey(std::string_view key, int fallback = 0);
    static void setIntegerForKey(std::string_view key, int value);
    /// The table's value for the key; with `asSwitch`, 1 when that is above 0 and 0 otherwise.
    static int getDefaultConfig(std::string_view key, bool asSwitch = false);

    static constexpr std::string_view kMusic = "musicStatus";
    static constexpr std::string_view kSoundEff = "soundEffStatus";
    static constexpr std::string_view kStrangerChat = "strangerChatStatus";
    static constexpr std::string_view kAutoTeam = "autoTeamStatus";
    static constexpr std::string_view kFriendApply = "friendApplyStatus";
    static constexpr std::string_view kAutoShoes = "autoShoesStatus";
    static constexpr std::string_view kWorldVoice = "worldVoiceStatus";
    static constexpr std::string_view kNearbyVoice = "nearbyVoiceStatus";
    static constexpr std::string_view kGuildVoice = "guildVoiceStatus";
    static constexpr std::string_view kTeamVoice = "teamVoiceStatus";
    static constexpr std::string_view kPrivateVoice = "privateVoiceStatus";
    static constexpr std::string_view kMusicValue = "musicValue";
    static constexpr std::string_view kSoundEffValue = "soundEffValue";

private:
    static bool readSwitch(std::string_view key);
    static void store(std::string_view key, bool& field, bool on);

    bool _musicStatus = false;
    bool _soundEffStatus = false;
    bool _strangerChatStatus = false;
    bool _autoTeamStatus = false;
    bool _friendApplyStatus = false;
    bool _autoShoesStatus = false;
    bool _worldVoiceStatus = false;
    bool _nearbyVoiceStatus = false;
    bool _guildVoiceStatus = false;
    bool _teamVoiceStatus = false;
    bool _privateVoiceStatus = false;
    int _musicValue = 0;
    int _soundEffValue = 0;
};

}  // namespace game
