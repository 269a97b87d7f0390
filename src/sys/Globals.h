// The few values that belong to the whole run and to no one feature: set by the entry step and the updater, and read
// everywhere. A value that one feature owns is a `sys::RunValue` in that feature's folder.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

struct Globals {
    bool isStart = false;     ///< The login flow has begun; gates the background and foreground hooks.
    bool DEBUG = false;       ///< Shows frame statistics and logs errors to a file.
    bool TEST = false;        ///< The testers' switch: loads no sheets and draws nothing while in play.
    bool IS_EXAMINE = false;  ///< Store-review mode.
    int languageType = 1;
    std::string IP;  ///< Host of the payment endpoints.
    int CID = 0;     ///< The distribution channel.

    int64_t webServerDifTime = 0;  ///< Seconds that the web server's clock is ahead of the device's.
    std::string versionUrl;        ///< The version file's address; empty before the root reply.
    std::optional<int64_t> localResVersion;
    std::string SPEECH_UPLOAD_URL;
    std::string SPEECH_DOWNLOAD_URL;

    float dt = 0;   ///< Length of the frame runner's last frame, in seconds.
    double ct = 0;  ///< The loop's clock at that frame.

    /// While set, the main loop polls the payment status. Both are times of the client clock.
    std::optional<double> checkPayTime;
    std::optional<double> lastCheckPayTime;
};

inline Globals globals;

}  // namespace game
