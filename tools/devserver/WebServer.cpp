#include "devserver/WebServer.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <thread>

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace devserver {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kLoopback = "127.0.0.1";
constexpr auto kDeadlineScan = std::chrono::milliseconds(250);
/// What a reply sends in one write, and the most that it is sent whole.
constexpr size_t kSendChunkBytes = 64 << 10;
constexpr int kOk = 200;
constexpr int kPartialContent = 206;
/// Which the system doubles; a reader at the least rate empties a third of it well within a write's timeout.
constexpr int kSendBufferBytes = 64 << 10;
constexpr int kBadRequest = 400;
constexpr int kNotAllowed = 405;
constexpr int kTooLarge = 413;
constexpr int kRangeNotSatisfiable = 416;
constexpr int kServerError = 500;
constexpr int kBusy = 503;

WebRequest readRequest(const httplib::Request& request, std::string_view body) {
    const size_t mark = request.target.find('?');
    const std::string query = mark == std::string::npos ? "" : request.target.substr(mark + 1);
    return {request.path, native::Form::decode(query), native::Form::decode(body), request.remote_addr};
}

// The library's default lets a second server share the port without a word. The connections take the listener's
// send buffer, which the system would let grow to megabytes: a write waits until a third of what the buffer holds has
// gone, which a slow reader would then take longer for than the write's timeout.
void setSocketOptions(int socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &kSendBufferBytes, sizeof kSendBufferBytes);
}

/// In place of whatever the reply was to carry, a range's headers included.
void refuse(httplib::Response& response, int status, std::string_view why) {
    response.headers.clear();
    response.status = status;
    response.set_content(std::string(why), "text/plain");
    response.set_header("Connection", "close");
}

/// The port on this side and the sender's address and port, of a connected socket.
std::optional<std::pair<uint16_t, std::string>> endsOf(int socket) {
    sockaddr_in local{};
    sockaddr_in peer{};
    socklen_t localSize = sizeof local;
    socklen_t peerSize = sizeof peer;
    if (getsockname(socket, reinterpret_cast<sockaddr*>(&local), &localSize) != 0 || local.sin_family != AF_INET ||
        getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0) {
        return std::nullopt;
    }
    std::array<char, INET_ADDRSTRLEN> address{};
    if (!inet_ntop(AF_INET, &peer.sin_addr, address.data(), address.size())) return std::nullopt;
    return std::pair{ntohs(local.sin_port), fmt::format("{}:{}", address.data(), ntohs(peer.sin_port))};
}

/// The bytes of a reply that a request asks for.
struct ByteRange {
    size_t first = 0;
    size_t count = 0;
    bool isPart = true;  ///< Asked for as a range, rather than the whole.
};

/// The bytes that a "Range" header asks for of a reply of `size`, cut at its end, or none when they begin past it.
/// Several ranges get the whole reply, which holds them all, as does a header that is not one range of bytes.
std::optional<ByteRange> byteRangeOf(std::string_view header, size_t size) {
    constexpr std::string_view kUnit = "bytes=";
    const ByteRange whole{.count = size, .isPart = false};
    if (!header.starts_with(kUnit)) return whole;
    const std::string_view spec = engine::trim(header.substr(kUnit.size()));
    const size_t dash = spec.find('-');
    if (dash == std::string_view::npos || spec.find(',') != std::string_view::npos) return whole;
    const std::string_view from = spec.substr(0, dash);
    const std::string_view to = spec.substr(dash + 1);
    if (from.empty()) {  // the last bytes
        const std::optional<uint64_t> last = engine::parseNumber<uint64_t>(to);
        if (!last) return whole;
        if (*last == 0 || size == 0) return std::nullopt;
        const size_t count = static_cast<size_t>(std::min<uint64_t>(*last, size));
        return ByteRange{size - count, count};
    }
    const std::optional<uint64_t> first = engine::parseNumber<uint64_t>(from);
    const std::optional<uint64_t> end = to.empty() ? UINT64_MAX : engine::parseNumber<uint64_t>(to);
    if (!first || !end || *end < *first) return whole;
    if (*first >= size) return std::nullopt;
    return ByteRange{static_cast<size_t>(*first), static_cast<size_t>(std::min<uint64_t>(*end, size - 1) - *first + 1)};
}

/// The sender's address and port, as `endsOf` gives them.
std::string peerOf(const httplib::Request& request) {
    return fmt::format("{}:{}", request.remote_addr, request.remote_port);
}

}  // namespace

/// What a transfer has moved since it began.
struct WebServer::Transfer {
    const Clock::time_point since = Clock::now();
    std::atomic<uint64_t> moved = 0;
};

/// The library reads a request's headers with a timeout for each read only, and lets a connection wait in its queue
/// for as long as the threads are busy: so the web side ends each of its connections whose request is not whole at
/// the deadline from when it was first seen, by looking over the process's sockets for those of its port. A transfer
/// that a handler follows is ended only once it has moved too little for the time since it began; one whose reads or
/// writes stand still is ended by the library's timeouts.
class WebServer::ConnectionWatch {
public:
    ConnectionWatch(uint16_t port, WebTimeouts timeouts)
        : _port(port), _timeouts(timeouts), _thread([this] { run(); }) {}
    ~ConnectionWatch() {
        {
            const std::scoped_lock lock(_mutex);
            _ended = true;
        }
        _wake.notify_all();
        _thread.join();
    }

    /// Until it is let go, the connection from `peer` carries the transfer, which counts what it moves. None while
    /// `kMostTransfers` others are carried.
    std::shared_ptr<Transfer> follow(const std::string& peer) {
        const std::scoped_lock lock(_followedMutex);
        std::erase_if(_followed, [](const auto& entry) { return entry.second.expired(); });
        if (!_followed.contains(peer) && _followed.size() >= kMostTransfers) return nullptr;
        auto transfer = std::make_shared<Transfer>();
        _followed[peer] = transfer;
        return transfer;
    }

private:
    void run() {
        std::unique_lock lock(_mutex);
        while (!_wake.wait_for(lock, kDeadlineScan, [this] { return _ended; })) scan();
    }

    std::shared_ptr<Transfer> followed(const std::string& peer) {
        const std::scoped_lock lock(_followedMutex);
        const auto found = _followed.find(peer);
        return found == _followed.end() ? nullptr : found->second.lock();
    }

    void scan() {
        const Clock::time_point now = Clock::now();
        std::map<int, Seen> seen;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
            const std::optional<int> number = engine::parseNumber<int>(entry.path().filename().string());
            if (!number) continue;
            // A copy keeps the socket from being closed and its number reused for another while it is looked at.
            const int socket = dup(*number);
            if (socket < 0) continue;
            if (const auto ends = endsOf(socket); ends && ends->first == _port) {
                const auto known = _seen.find(*number);
                Seen& connection = seen[*number] = known != _seen.end() && known->second.peer == ends->second
                                                       ? known->second
                                                       : Seen{.peer = ends->second, .since = now};
                if (isOverdue(connection, now)) shutdown(socket, SHUT_RDWR);
            }
            close(socket);
        }
        _seen = std::move(seen);
    }

    struct Seen {
        std::string peer;
        Clock::time_point since;
        bool followed = false;
    };

    /// A connection that has carried a transfer waits for nothing but that transfer.
    bool isOverdue(Seen& connection, Clock::time_point now) {
        const std::shared_ptr<Transfer> transfer = followed(connection.peer);
        if (!transfer) return !connection.followed && now - connection.since > _timeouts.deadline;
        connection.followed = true;
        const std::chrono::duration<double> spent = now - transfer->since;
        const double least = spent.count() * static_cast<double>(_timeouts.leastBytesPerSecond);
        return spent > _timeouts.deadline && static_cast<double>(transfer->moved) < least;
    }

    const uint16_t _port;
    const WebTimeouts _timeouts;
    std::map<int, Seen> _seen;  ///< By the socket's number.
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _ended = false;
    std::mutex _followedMutex;
    std::map<std::string, std::weak_ptr<Transfer>> _followed;  ///< By the sender's address and port.
    std::thread _thread;
};

struct WebServer::Listener {
    httplib::Server http;
    std::thread thread;
    std::atomic<bool> ended = false;
    std::unique_ptr<ConnectionWatch> watch;
};

WebServer::WebServer(uint16_t port, std::mutex& mutex, uint16_t preferred, WebTimeouts timeouts)
    : _mutex(mutex), _listener(std::make_unique<Listener>()) {
    httplib::Server& http = _listener->http;
    const auto handle = [this](const httplib::Request& request, std::string_view body, httplib::Response& response) {
        send(request, answer(readRequest(request, body)), response);
    };
    // A body can come with a length, in chunks, or until the sender closes, and the library reads it for every method
    // that may carry one, applying its payload limit to a given length only. So only a POST may carry one: a body
    // that is too long, or one on any other method, is refused before a byte of it is read, and the rest is counted
    // as it comes and stops being read at the limit.
    http.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        const bool isPost = request.method == "POST";
        if (!isPost && request.method != "GET" && request.method != "HEAD") {
            refuse(response, kNotAllowed, "not allowed");
            return httplib::Server::HandlerResponse::Handled;
        }
        const size_t limit = isPost ? bodyLimit(request.path, readRequest(request, "").query) : 0;
        const std::string length = request.get_header_value("Content-Length");
        const bool declaredTooLong =
            !length.empty() && engine::parseNumber<uint64_t>(length).value_or(UINT64_MAX) > limit;
        if (declaredTooLong || (limit == 0 && request.has_header("Transfer-Encoding"))) {
            refuse(response, kTooLarge, "too large");
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    http.Get(".*",
             [handle](const httplib::Request& request, httplib::Response& response) { handle(request, "", response); });
    // The library reads a form's body itself only up to 8 KB, and answers 413 to a voice clip: so the body is read
    // here, within the page's limit. A body that did not arrive whole calls no handler.
    http.Post(".*", [this, handle](const httplib::Request& request, httplib::Response& response,
                                   const httplib::ContentReader& reader) {
        const size_t limit = bodyLimit(request.path, readRequest(request, "").query);
        // A form comes by the deadline, and so does a body that says it is no longer than one; a larger body, or one
        // of a length not told, is a transfer.
        const std::optional<uint64_t> length =
            engine::parseNumber<uint64_t>(request.get_header_value("Content-Length"));
        const bool isTransfer = limit > kMaxFormBytes && (!length || *length > kMaxFormBytes);
        const std::shared_ptr<Transfer> transfer = isTransfer ? _listener->watch->follow(peerOf(request)) : nullptr;
        if (isTransfer && !transfer) return refuse(response, kBusy, "busy");
        std::string body;
        bool tooLarge = false;
        const bool whole = reader([&](const char* bytes, size_t size) {
            tooLarge = size > limit - body.size();
            if (!tooLarge) body.append(bytes, size);
            if (transfer) transfer->moved += size;
            return !tooLarge;
        });
        if (tooLarge) return refuse(response, kTooLarge, "too large");
        if (!whole) return refuse(response, kBadRequest, "the body did not arrive whole");
        handle(request, body, response);
    });
    http.set_socket_options(&setSocketOptions)
        .set_payload_max_length(kMaxUploadBytes)
        .set_read_timeout(timeouts.read)
        .set_write_timeout(timeouts.stall);
    http.set_keep_alive_max_count(1);  // an idle connection would hold up `stop`
    http.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };

    int bound = -1;
    if (port != 0) {
        bound = http.bind_to_port(kLoopback, port) ? port : -1;
    } else {
        bound =
            preferred != 0 && http.bind_to_port(kLoopback, preferred) ? preferred : http.bind_to_any_port(kLoopback);
    }
    if (bound < 0) engine::fail("cannot listen on the web port {}", port);
    _port = static_cast<uint16_t>(bound);
    _host = fmt::format("{}:{}", kLoopback, bound);
    _listener->watch = std::make_unique<ConnectionWatch>(_port, timeouts);
}

WebServer::~WebServer() {
    stop();
}

void WebServer::addPage(std::string prefix, Page page, size_t maxBodyBytes) {
    if (!_pages.emplace(prefix, AddedPage{std::move(page), std::min(maxBodyBytes, kMaxUploadBytes)}).second) {
        engine::fail("the page {} is added twice", prefix);
    }
}

void WebServer::addAction(std::string name, Action action) {
    if (!_actions.emplace(name, std::move(action)).second) engine::fail("the action {} is added twice", name);
}

void WebServer::start() {
    _listener->thread = std::thread([&listener = *_listener] {
        listener.http.listen_after_bind();
        listener.ended = true;
    });
    // A stop that came before the loop has begun would be lost.
    while (!_listener->http.is_running() && !_listener->ended) std::this_thread::yield();
}

void WebServer::stop() {
    if (!_listener->thread.joinable()) return;
    _listener->http.stop();
    _listener->thread.join();
}

std::string WebServer::url(std::string_view path) const {
    return fmt::format("http://{}{}", _host, path);
}

// Pages and actions are all added before the server starts, so reading them needs no lock.
size_t WebServer::bodyLimit(std::string_view path, const native::Form& query) const {
    if (_actions.contains(query.get("act_mod"))) return kMaxFormBytes;
    for (const auto& [prefix, page] : _pages) {
        if (path.starts_with(prefix)) return page.maxBodyBytes;
    }
    return kMaxFormBytes;
}

// A reply larger than one piece is a transfer. A range is answered here: the library's own answers on large replies
// differ from what HTTP says for a range past the end, for one that ends past it, and for several.
void WebServer::send(const httplib::Request& request, WebReply reply, httplib::Response& response) const {
    // The library applies the ranges that it read to whatever the handler leaves it. The request is the library's
    // own, which it hands the handler to read.
    const_cast<httplib::Request&>(request).ranges.clear();
    size_t size = reply.body.size();
    if (reply.file) {
        reply.file->seekg(0, std::ios::end);
        size = static_cast<size_t>(reply.file->tellg());
    }
    ByteRange range{.count = size, .isPart = false};
    if (reply.status == kOk && request.has_header("Range")) {
        const std::optional<ByteRange> asked = byteRangeOf(request.get_header_value("Range"), size);
        if (!asked) {
            refuse(response, kRangeNotSatisfiable, "range not satisfiable");
            return response.set_header("Content-Range", fmt::format("bytes */{}", size));
        }
        range = *asked;
    }
    std::shared_ptr<Transfer> transfer;
    if (range.count > kSendChunkBytes) {
        transfer = _listener->watch->follow(peerOf(request));
        if (!transfer) return refuse(response, kBusy, "busy");
    }
    response.status = reply.status;
    if (range.isPart) {
        response.status = kPartialContent;
        response.set_header("Content-Range",
                            fmt::format("bytes {}-{}/{}", range.first, range.first + range.count - 1, size));
    }
    // Each call gives the bytes from an offset on, or none for a file that was cut short meanwhile.
    std::function<const char*(size_t offset, size_t bytes)> bytesAt;
    if (reply.file) {
        auto buffer = std::make_shared<std::string>(std::min(range.count, kSendChunkBytes), '\0');
        bytesAt = [file = std::move(reply.file), buffer](size_t offset, size_t bytes) -> const char* {
            file->seekg(static_cast<std::streamoff>(offset));
            return file->read(buffer->data(), static_cast<std::streamsize>(bytes)) ? buffer->data() : nullptr;
        };
    } else {
        bytesAt = [body = std::make_shared<const std::string>(std::move(reply.body))](size_t offset, size_t) {
            return body->data() + offset;
        };
    }
    if (range.count <= kSendChunkBytes) {
        const char* bytes = bytesAt(range.first, range.count);
        if (!bytes) {
            engine::logError("a file of a web reply was cut short");
            return refuse(response, kServerError, "server error");
        }
        return response.set_content(std::string(bytes, range.count), reply.contentType);
    }
    response.set_content_provider(range.count, reply.contentType,
                                  [bytesAt = std::move(bytesAt), first = range.first, transfer = std::move(transfer)](
                                      size_t offset, size_t length, httplib::DataSink& sink) {
                                      const size_t chunk = std::min(length, kSendChunkBytes);
                                      const char* bytes = bytesAt(first + offset, chunk);
                                      if (!bytes || !sink.write(bytes, chunk)) return false;
                                      transfer->moved += chunk;
                                      return true;
                                  });
}

WebReply WebReply::ofFile(const std::filesystem::path& path, std::string contentType) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return notFound();
    auto file = std::make_shared<std::ifstream>(path, std::ios::binary);
    if (!*file) return notFound();
    return {.contentType = std::move(contentType), .file = std::move(file)};
}

WebReply WebServer::answer(WebRequest request) const try {
    const std::scoped_lock lock(_mutex);
    if (const auto action = _actions.find(request.query.get("act_mod")); action != _actions.end()) {
        return {action->second(request).dump()};
    }
    for (const auto& [prefix, page] : _pages) {
        if (!request.path.starts_with(prefix)) continue;
        request.path.erase(0, prefix.size());
        return page.page(request);
    }
    return WebReply::notFound();
} catch (const std::exception& error) {
    engine::logError("a web request failed: {}", error.what());
    return {"server error", kServerError, "text/plain"};
}

}  // namespace devserver
