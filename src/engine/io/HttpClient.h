// Web requests. They run in the background; their callbacks come from `poll`, on the main thread, and never from inside
// `send`.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Singleton.h"

namespace engine {

/// Whether `url` is an http or https address; no other kind is ever fetched or opened.
bool isWebUrl(std::string_view url);
/// Whether `url` is a web address on this machine: localhost, 127.0.0.0/8 or [::1].
bool isLoopbackUrl(std::string_view url);

struct HttpRequest {
    std::string url;
    std::optional<std::string> body;  ///< With a body the request is a POST of form fields, without one a GET.
    int timeoutSeconds = 15;          ///< How long connecting may take, and how long the transfer may stand still.
    size_t maxReplyBytes = 16 << 20;
    bool acceptCompressed = false;
    std::function<void(size_t bytesReceived)> onProgress;
    /// Asks for the reply from this byte on, as the rest of a transfer that was cut.
    size_t fromByte = 0;
    /// A transfer that is cut keeps in the body what came of it.
    bool keepsWhatCame = false;
};

struct HttpResponse {
    int status = 0;  ///< 0 when no whole reply came.
    std::string body;
    int transferError = 0;  ///< The transfer layer's code for this request.
    int clientError = 0;    ///< Its code for a failure of the client as a whole.
    bool badCompression = false;
    /// The body is what the server sent of the range from the request's `fromByte` on, whole or cut.
    bool isRest = false;

    static constexpr int kOk = 200;
    static constexpr int kPartialContent = 206;
    bool ok() const { return status == kOk; }
};

class HttpClient : public Singleton<HttpClient> {
public:
    using Id = uint64_t;  ///< Counts up from 1.
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;

    Id send(HttpRequest request, Callback callback);
    /// The request's callbacks will not run. An id that is not pending is ignored.
    void abort(Id id);
    /// Moves the transfers on and runs the callbacks that are due, each under the error guard. Once a frame.
    virtual void poll() = 0;
    /// Lets `seconds` pass between two frames. A client that can moves its transfers on meanwhile, so that the next
    /// `poll` finds them further on; it runs no callback.
    virtual void wait(double seconds);

protected:
    virtual void begin(Id id, const HttpRequest& request) = 0;
    virtual void cancel(Id id) = 0;

    void reportProgress(Id id, size_t bytesReceived);
    void complete(Id id, const HttpResponse& response);

private:
    struct Callbacks {
        Callback onComplete;
        std::function<void(size_t)> onProgress;
    };

    Id _lastId = 0;
    std::map<Id, Callbacks> _pending;
};

/// At most one request at a time, aborted by the next one and by the end of its owner.
class HttpSlot {
public:
    HttpSlot() = default;
    HttpSlot(const HttpSlot&) = delete;
    HttpSlot& operator=(const HttpSlot&) = delete;
    ~HttpSlot() { abort(); }

    void send(HttpRequest request, HttpClient::Callback callback);
    void abort();
    bool isPending() const { return _id != 0; }

private:
    HttpClient::Id _id = 0;
};

/// The scheme, host and port of a web address, as "https://host:443", with the port filled in: whom a request to it
/// reaches. Empty for anything but an http or https address.
std::string webOrigin(std::string_view url);

}  // namespace engine
