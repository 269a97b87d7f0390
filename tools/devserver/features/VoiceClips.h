// The voice host's clips: a client uploads a recorded clip under its speech id, signed as the game signs its web
// requests, and any client fetches it back by that id. Each clip is one file of a folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "native/Form.h"

namespace devserver {

/// The voice message that the made-up players say in chat. They have no kit to record one, so the host keeps a clip
/// for them under this id.
inline constexpr std::string_view kMadeUpPlayersClip = "madeup_voice_1";

class VoiceClips {
public:
    VoiceClips(std::filesystem::path folder, std::string webKey)
        : _folder(std::move(folder)), _webKey(std::move(webKey)) {}

    /// A speech id names a file here, so it may hold nothing that leads out of the folder.
    static bool isSpeechId(std::string_view id);

    /// Keeps the clip in "data" (Base64) under "file_name", and says whether it did: only a signed upload of a clip
    /// of sensible size under a plain id is kept.
    bool upload(const native::Form& form) const;
    std::optional<std::string> fetch(std::string_view id) const;
    /// Keeps the made-up players' clip, unless it is there already.
    void keepMadeUpPlayersClip() const;

private:
    std::filesystem::path pathOf(std::string_view id) const { return _folder / (std::string(id) + ".clip"); }

    std::filesystem::path _folder;
    std::string _webKey;
};

}  // namespace devserver
