#include "engine/io/CurlHttpClient.h"

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include <curl/curl.h>

#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr long kFirstErrorStatus = 400;
constexpr long kBufferBytes = 256 << 10;  // a busy frame reads the socket only once, so each read should take a lot

}  // namespace

struct CurlHttpClient::Multi {
    Multi() {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) handle = curl_multi_init();
        if (!handle) fail("cannot start the web client");
    }
    Multi(const Multi&) = delete;
    Multi& operator=(const Multi&) = delete;
    ~Multi() {
        curl_multi_cleanup(handle);
        curl_global_cleanup();
    }

    CURLM* handle = nullptr;
};

class CurlHttpClient::Transfer {
public:
    Transfer(CURLM* multi, const HttpRequest& request)
        : _multi(multi), _maxReplyBytes(request.maxReplyBytes), _keepsWhatCame(request.keepsWhatCame) {
        if (!_easy) fail("cannot make a web request");
        if (!isWebUrl(request.url)) {
            finish(CURLE_UNSUPPORTED_PROTOCOL);
            return;
        }
        configure(request);
        if (const CURLMcode code = curl_multi_add_handle(_multi, _easy.get()); code != CURLM_OK) giveUp(code);
    }
    ~Transfer() { curl_multi_remove_handle(_multi, _easy.get()); }

    static Transfer& of(CURL* easy) {
        void* self = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &self);
        return *static_cast<Transfer*>(self);
    }

    void finish(CURLcode code) {
        _finished = true;
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        const bool isRest = status == HttpResponse::kPartialContent;
        if (code == CURLE_OK) {
            _response.status = static_cast<int>(status);
            _response.isRest = isRest;
            if (status >= kFirstErrorStatus) logWarning("a web request was answered with {}", status);
            return;
        }
        // The address is left out: its query may hold a secret.
        logWarning("a web request failed: {}", curl_easy_strerror(code));
        const bool keeps = _keepsWhatCame && (status == HttpResponse::kOk || isRest);
        _response = {.body = keeps ? std::move(_response.body) : std::string(),
                     .transferError = code,
                     .badCompression = code == CURLE_BAD_CONTENT_ENCODING,
                     .isRest = keeps && isRest};
    }

    void giveUp(CURLMcode code) {
        _finished = true;
        _response = {.clientError = code};
    }

    bool isFinished() const { return _finished; }
    HttpResponse takeResponse() { return std::move(_response); }

    /// The bytes received so far, when they are more than at the last call.
    std::optional<size_t> takeProgress() {
        const size_t received = _response.body.size();
        return std::exchange(_reportedBytes, received) < received ? std::optional(received) : std::nullopt;
    }

private:
    void configure(const HttpRequest& request) {
        CURL* easy = _easy.get();
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        // A redirect may raise a request to TLS, never lower it.
        const bool plain = request.url[std::string_view("http").size()] == ':';
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, plain ? "http,https" : "https");
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, long{request.timeoutSeconds});
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, long{request.timeoutSeconds});
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kBufferBytes);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        if (request.acceptCompressed) curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        if (request.fromByte > 0) curl_easy_setopt(easy, CURLOPT_RANGE, fmt::format("{}-", request.fromByte).c_str());
        if (request.body) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body->c_str());
        }
    }

    static size_t receive(char* bytes, size_t, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (count > transfer._maxReplyBytes - transfer._response.body.size()) return CURL_WRITEFUNC_ERROR;
        transfer._response.body.append(bytes, count);
        return count;
    }

    CURLM* _multi;
    std::unique_ptr<CURL, void (*)(CURL*)> _easy{curl_easy_init(), &curl_easy_cleanup};
    size_t _maxReplyBytes;
    bool _keepsWhatCame;
    size_t _reportedBytes = 0;
    bool _finished = false;
    HttpResponse _response;
};

CurlHttpClient::CurlHttpClient() : _multi(std::make_unique<Multi>()) {}

CurlHttpClient::~CurlHttpClient() {
    releaseInstance();  // what the pending callbacks hold may still try to abort requests
}

// The request goes out at once rather than at the next call to the transfer layer, which a frame that draws for long
// puts off: a server on the same machine then answers while the frame draws, and the next frame has the reply. The
// first call starts the connection, which to this machine is made at once, and the second sends the request on it.
void CurlHttpClient::begin(Id id, const HttpRequest& request) {
    _transfers.emplace(id, std::make_unique<Transfer>(_multi->handle, request));
    int running = 0;
    curl_multi_perform(_multi->handle, &running);
    curl_multi_perform(_multi->handle, &running);
}

void CurlHttpClient::cancel(Id id) {
    _transfers.erase(id);
}

void CurlHttpClient::poll() {
    if (_transfers.empty()) return;
    int count = 0;
    const CURLMcode code = curl_multi_perform(_multi->handle, &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi->handle, &count)) {
        if (message->msg == CURLMSG_DONE) Transfer::of(message->easy_handle).finish(message->data.result);
    }

    // Callbacks send and abort requests, so the walk goes over a copy of the ids.
    std::vector<Id> ids;
    for (const auto& [id, transfer] : _transfers) {
        if (code != CURLM_OK && !transfer->isFinished()) transfer->giveUp(code);
        ids.push_back(id);
    }
    for (const Id id : ids) {
        const auto found = _transfers.find(id);
        if (found == _transfers.end()) continue;
        if (found->second->isFinished()) {
            const HttpResponse response = found->second->takeResponse();
            _transfers.erase(found);
            complete(id, response);
        } else if (const auto received = found->second->takeProgress()) {
            reportProgress(id, *received);
        }
    }
}

// Each step of a request (connecting, sending, reading the reply) waits for the next call to the transfer layer. Made
// only once a frame, they cost a request two or three frames even to a server on the same machine; made as the sockets
// are ready while the frame waits for its turn, they leave only the callback for the next frame's `poll`.
void CurlHttpClient::wait(double seconds) {
    using namespace std::chrono;
    const auto end = steady_clock::now() + duration_cast<steady_clock::duration>(duration<double>(seconds));
    for (auto left = end - steady_clock::now(); left >= 1ms && !_transfers.empty(); left = end - steady_clock::now()) {
        int running = 0;
        if (curl_multi_perform(_multi->handle, &running) != CURLM_OK || running == 0) break;
        const auto timeout = static_cast<int>(duration_cast<milliseconds>(left).count());
        if (curl_multi_poll(_multi->handle, nullptr, 0, timeout, nullptr) != CURLM_OK) break;
    }
    std::this_thread::sleep_until(end);
}

}  // namespace engine
