#include "devserver/WebServer.h"

#include <atomic>
#include <thread>

#include <httplib.h>

#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace devserver {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kMaxRequestBytes = 4 << 20;
constexpr size_t kThreads = 4;
constexpr int kServerError = 500;

WebRequest readRequest(const httplib::Request& request, std::string_view body) {
    const size_t mark = request.target.find('?');
    const std::string query = mark == std::string::npos ? "" : request.target.substr(mark + 1);
    return {request.path, native::Form::decode(query), native::Form::decode(body), request.remote_addr};
}

// The library's default lets a second server share the port without a word.
void reuseAddressOnly(int socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

struct WebServer::Listener {
    httplib::Server http;
    std::thread thread;
    std::atomic<bool> ended = false;
};

WebServer::WebServer(uint16_t port, std::mutex& mutex, uint16_t preferred)
    : _mutex(mutex), _listener(std::make_unique<Listener>()) {
    httplib::Server& http = _listener->http;
    const auto handle = [this](const httplib::Request& request, std::string_view body, httplib::Response& response) {
        const WebReply reply = answer(readRequest(request, body));
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
    };
    http.Get(".*",
             [handle](const httplib::Request& request, httplib::Response& response) { handle(request, "", response); });
    // The library reads a form's body itself only up to 8 KB, and answers 413 to a voice clip: so the body is read
    // here, within the payload's limit.
    http.Post(".*", [handle](const httplib::Request& request, httplib::Response& response,
                             const httplib::ContentReader& reader) {
        std::string body;
        reader([&](const char* bytes, size_t size) {
            body.append(bytes, size);
            return true;
        });
        handle(request, body, response);
    });
    http.set_socket_options(&reuseAddressOnly).set_payload_max_length(kMaxRequestBytes);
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
}

WebServer::~WebServer() {
    stop();
}

void WebServer::addPage(std::string prefix, Page page) {
    if (!_pages.emplace(prefix, std::move(page)).second) engine::fail("the page {} is added twice", prefix);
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

WebReply WebServer::answer(WebRequest request) const try {
    const std::scoped_lock lock(_mutex);
    if (const auto action = _actions.find(request.query.get("act_mod")); action != _actions.end()) {
        return {action->second(request).dump()};
    }
    for (const auto& [prefix, page] : _pages) {
        if (!request.path.starts_with(prefix)) continue;
        request.path.erase(0, prefix.size());
        return page(request);
    }
    return WebReply::notFound();
} catch (const std::exception& error) {
    engine::logError("a web request failed: {}", error.what());
    return {"server error", kServerError, "text/plain"};
}

}  // namespace devserver
