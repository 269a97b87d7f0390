// The voice host's clips: a client uploads a recorded clip under its speech id, signed as the game signs its web
// requests on the web side's clock, and any client fetches it back by that id. Each clip is one file of a folder. A
// clip once kept is never replaced, and the host keeps a bounded number and size of clips for each role and in all, so
// that no client can put words in another's mouth or fill the disk. An upload carries no proof of a login, so the
// role's limits go by the role that it names, and only those in all hold for certain.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "native/Form.h"

namespace devserver {

/// The voice message that the made-up players say in chat. They have no kit to record one, so the host keeps a clip
/// for them under this id.
inline constexpr std::string_view kMadeUpPlayersClip = "madeup_voice_1";

/// How much the voice host keeps for one role, and in all.
struct VoiceLimits {
    size_t clipsPerRole = 200;
    size_t bytesPerRole = 8 * 1024 * 1024;
    size_t clips = 20'000;
    size_t bytes = 256 * 1024 * 1024;
};

class VoiceClips {
public:
    using Limits = VoiceLimits;
    using Clock = std::function<int64_t()>;

    /// The largest clip that is kept.
    static constexpr size_t kMaxClipBytes = 512 * 1024;
    /// How far the time of an upload may be from `clock`, either way, as for the payments.
    static constexpr int64_t kMostClockSkew = 600;

    /// Counts what the folder holds from earlier runs towards the limits in all. `clock` gives the seconds that the
    /// uploads' times are signed on.
    VoiceClips(std::filesystem::path folder, std::string webKey, Clock clock, Limits limits = {});

    /// A speech id names a file here, so it may hold nothing that leads out of the folder.
    static bool isSpeechId(std::string_view id);

    /// Keeps the clip in "data" (Base64) under "file_name", and says whether it did: only a signed and timely upload
    /// of a clip of sensible size under a plain id that holds no clip yet is kept, while the role ("rid") and the host
    /// are within their limits.
    bool upload(const native::Form& form);
    std::optional<std::string> fetch(std::string_view id) const;
    /// Keeps the made-up players' clip, unless it is there already.
    void keepMadeUpPlayersClip() const;

private:
    std::filesystem::path pathOf(std::string_view id) const { return _folder / (std::string(id) + ".clip"); }

    struct Held {
        size_t clips = 0;
        size_t bytes = 0;
    };

    std::filesystem::path _folder;
    std::string _webKey;
    Clock _clock;
    Limits _limits;
    Held _all;
    std::map<std::string, Held, std::less<>> _byRole;  ///< Of this run's uploads.
};

}  // namespace devserver
