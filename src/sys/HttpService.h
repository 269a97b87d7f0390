// The game's requests to its web services. They are numbered, so that a caller can abort the one it sent before, and
// they outlive a restart of the game.
#pragma once

#include <functional>
#include <string>

#include "engine/base/Singleton.h"
#include "engine/io/HttpClient.h"

namespace sys {

/// The web server's time in seconds since 1970, as the client estimates it: the "time" of every signed request.
int64_t webServerTime();

class HttpService : public engine::Singleton<HttpService> {
public:
    using RequestId = engine::HttpClient::Id;  ///< Never 0, and never reused.
    /// Runs once, unless the request is aborted. Any status but 200 is a failure; 0 means that no reply came.
    using Callback = std::function<void(int status, const std::string& text)>;

    HttpService() = default;

    RequestId sendGetRequest(std::string url, Callback callback);
    RequestId sendPostRequest(std::string url, std::string body, Callback callback);
    /// An id that is not pending is ignored.
    void abortRequest(RequestId id);
};

}  // namespace sys
