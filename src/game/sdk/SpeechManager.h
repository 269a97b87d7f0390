// Voice messages in chat, through the phone's voice kit: tells it where the voice host is, starts, ends and cancels
// recordings, asks for signed uploads and plays received messages, and keeps the game's sound silent while the
// microphone or a playback is busy. A finished recording goes out in chat as "{record,<speech id>}".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Singleton.h"
#include "native/kit/Callbacks.h"

namespace game {

class SpeechManager final : public engine::Singleton<SpeechManager> {
public:
    SpeechManager();

    /// A speech id names a file of the voice kit and the voice host, and other players' chat brings them, so only
    /// these are used: 1 to 64 letters, digits, "_" and "-".
    static bool isSpeechId(std::string_view id);

    /// Whether the device records and plays voice messages; decided at each server entry.
    bool hasSpeech() const { return _hasSpeech; }

    /// Passes the voice addresses and the role's id on the chosen server to the voice kit, when the device has one.
    void setSpeechUrl();
    void startSpeech(std::string_view speechId);
    void endSpeech(std::string_view speechId);
    void cancelSpeech(std::string_view speechId);
    /// Plays a voice message. Without the voice kit, it says that the device has no voice.
    void playRecord(std::string_view speechId);
    void stopRecord(std::string_view speechId);
    void stopCurRecord();
    /// Asks the voice kit to upload a finished recording, signed; needs a chosen server.
    void uploadRecord(std::string_view speechId);

    const std::optional<std::string>& getPlayingId() const { return _playingId; }

private:
    /// Android's method takes the text, iOS's a dictionary with the id as "speechId".
    void callWithId(std::string_view androidMethod, std::string_view iosMethod, std::string_view speechId) const;
    bool mayUse(std::string_view speechId) const { return _hasSpeech && isSpeechId(speechId); }

    void onRecordCom(const std::string& speechId);
    void onPlayRecordCom();
    void onNoPermission();

    bool _hasSpeech = false;
    std::string _kitRoleId = "0";  ///< The role id that Android's kit was given with the addresses.
    std::optional<std::string> _playingId;
    std::vector<native::Callbacks::Registration> _callbacks;
};

}  // namespace game
