// The development server's web side, on loopback. Features add pages by path and admin actions by name.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/io/Json.h"
#include "native/Form.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace devserver {

struct WebRequest {
    std::string path;  ///< Decoded, and without the prefix that the page was added under.
    native::Form query;
    native::Form form;    ///< The body of a POST.
    std::string address;  ///< The sender's.
};

struct WebReply {
    std::string body;
    int status = 200;
    std::string contentType = "application/json";
    /// In place of `body`: a file that the page opened, read as it is sent once the page's lock is let go.
    std::shared_ptr<std::ifstream> file;

    static WebReply notFound() { return {"not found", 404, "text/plain"}; }
    /// The content of a regular file, or not found.
    static WebReply ofFile(const std::filesystem::path& path, std::string contentType);
};

struct WebTimeouts {
    /// For each read of a request: a body that has not come whole by then is refused with 400.
    std::chrono::milliseconds read{5000};
    /// A connection whose request has not come whole this long after it was made is ended, whatever it is waiting
    /// for: its head, a form's body, or a thread. A transfer, which is a reply larger than one piece or a body that
    /// may be larger than a form, goes on to its end unless it has moved less than `leastBytesPerSecond` since it
    /// began, once it has run this long, or a write of its reply waits longer than `stall`.
    std::chrono::milliseconds deadline{20000};
    size_t leastBytesPerSecond = 4 << 10;
    /// A reader on a slow link takes what has arrived in bursts, and between them the system holds what came next.
    std::chrono::milliseconds stall{60000};
};

class WebServer {
public:
    using Page = std::function<WebReply(const WebRequest&)>;
    using Action = std::function<engine::Json(const WebRequest&)>;

    /// Enough that a few senders who take their time leave room for everyone else: the handlers take turns anyway.
    static constexpr size_t kThreads = 32;
    /// The most transfers at once: a reply larger than one piece, or a body larger than a form. A transfer holds its
    /// thread for as long as its reader or sender takes, so one more is answered at once with 503, and the threads
    /// that neither transfers nor waiting password checks may hold are left for the root, the sign-in and every form.
    static constexpr size_t kMostTransfers = kThreads / 2;
    /// The most that a form may carry: an action's or a page's unless it is added with more.
    static constexpr size_t kMaxFormBytes = 64 << 10;
    /// The most that any page may take, as a voice clip needs.
    static constexpr size_t kMaxUploadBytes = 4 << 20;
    /// Takes `port`, or for 0 `preferred` when it is free and else any free one, and throws when it cannot. Handlers
    /// run on the server's own threads while holding `mutex`; an exception in one becomes status 500.
    WebServer(uint16_t port, std::mutex& mutex, uint16_t preferred = 0, WebTimeouts timeouts = {});
    ~WebServer();

    /// Answers the paths that begin with `prefix`; the longest prefix wins. A body longer than `maxBodyBytes` (at
    /// most `kMaxUploadBytes`) is refused with 413 as soon as it is known to be.
    void addPage(std::string prefix, Page page, size_t maxBodyBytes = kMaxFormBytes);
    /// Answers the requests whose query has "act_mod=" and `name`, whatever their path.
    void addAction(std::string name, Action action);

    void start();
    void stop();

    /// As "127.0.0.1:8470".
    const std::string& host() const { return _host; }
    uint16_t port() const { return _port; }
    std::string url(std::string_view path) const;

private:
    struct Listener;
    struct Transfer;
    class ConnectionWatch;
    struct AddedPage {
        Page page;
        size_t maxBodyBytes = kMaxFormBytes;
    };

    /// The most that the body of a POST to `path` with `query` may hold.
    size_t bodyLimit(std::string_view path, const native::Form& query) const;
    WebReply answer(WebRequest request) const;
    /// Hands the reply to the library, which sends it after the handler has returned.
    void send(const httplib::Request& request, WebReply reply, httplib::Response& response) const;

    std::mutex& _mutex;
    std::map<std::string, AddedPage, std::greater<>> _pages;
    std::map<std::string, Action> _actions;
    std::string _host;
    uint16_t _port = 0;
    std::unique_ptr<Listener> _listener;
};

}  // namespace devserver
