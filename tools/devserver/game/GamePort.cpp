/*
 * Carries bytes between loopback TCP sockets and the sessions of a `GameServer`, on one thread
 * that runs an `io_context`. Accepts, reads and ticks each queue themselves again when they
 * complete, so the loop keeps having work until `stop`. Their work on the server goes through
 * `step`, which takes the shared mutex, runs it, and then flushes every client, because one
 * request may produce output for others. Reading is asynchronous, but writing is a direct
 * non-blocking call from `flush`.
 */
#include "devserver/game/GamePort.h"

#include <list>
#include <thread>
#include <utility>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include "devserver/game/GameServer.h"
#include "engine/base/Error.h"

namespace devserver {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

constexpr std::chrono::milliseconds kTickInterval{50};
constexpr size_t kReadChunk = 16 * 1024;

struct Client {
    tcp::socket socket;
    std::shared_ptr<Session> session;
    std::string unsent;
    std::array<char, kReadChunk> chunk;
};

}  // namespace

class GamePort::Listener {
public:
    Listener(GameServer& server, uint16_t port, std::mutex& mutex)
        : _server(server),
          _mutex(mutex),
          _acceptor(_io, {asio::ip::make_address(kHost), port}),
          _timer(_io),
          _port(_acceptor.local_endpoint().port()) {}

    ~Listener() { stop(); }

    uint16_t port() const { return _port; }

    void start() {
        accept();
        scheduleTick();
        _thread = std::thread([this] { _io.run(); });
    }

    // Must not be called while holding the mutex: the thread may be waiting for it in `step`, and
    // the join would then never return. A second call finds nothing to join, so the destructor may
    // follow an explicit stop.
    void stop() {
        _io.stop();
        if (_thread.joinable()) _thread.join();
    }

private:
    void accept() {
        _acceptor.async_accept([this](error_code error, tcp::socket socket) {
            // Non-blocking mode lets `write_some` in `flush` return `would_block` for a slow
            // client, where it would otherwise stall every client with the mutex held.
            if (!error) socket.non_blocking(true, error);
            if (!error) socket.set_option(tcp::no_delay(true), error);
            if (!error) step([&] { welcome(std::move(socket)); });
            accept();
        });
    }

    void welcome(tcp::socket socket) {
        _clients.push_back(std::make_shared<Client>(Client{std::move(socket), _server.open()}));
        read(_clients.back());
    }

    void read(const std::shared_ptr<Client>& client) {
        // The handler's copy of `client` keeps the chunk buffer alive while the read is pending,
        // even after `flush` has dropped the client from the list.
        client->socket.async_read_some(asio::buffer(client->chunk), [this, client](error_code error, size_t count) {
            step([&] {
                // Returning without another `read` ends this client's chain. Closing a socket in
                // `flush` also lands here, and the repeated `close` then does nothing.
                if (error) return _server.close(*client->session);
                _server.receive(*client->session, {client->chunk.data(), count}, client->unsent.size());
                read(client);
            });
        });
    }

    void scheduleTick() {
        _timer.expires_after(kTickInterval);
        _timer.async_wait([this](error_code) {
            step([this] { _server.tick(); });
            scheduleTick();
        });
    }

    /// Any step may have something to say to any client.
    void step(const std::function<void()>& work) {
        const std::lock_guard lock(_mutex);
        engine::guarded(work);
        _clients.remove_if([this](const auto& client) { return !flush(*client); });
    }

    /// Returns whether the client is still connected.
    bool flush(Client& client) {
        client.unsent += client.session->takeOutput();
        error_code error;
        // What the socket does not take stays in `unsent` for a later step, at the latest the one
        // of the next tick.
        if (!client.unsent.empty())
            client.unsent.erase(0, client.socket.write_some(asio::buffer(client.unsent), error));

        const bool hasFailed =
            (error && error != asio::error::would_block) || client.unsent.size() > GameServer::kMaxPendingOutput;
        // A closed session stays until its last bytes are out, so that a kicked client still gets
        // the message with the reason.
        if (!hasFailed && !(client.session->isClosed() && client.unsent.empty())) return true;
        _server.close(*client.session);
        client.socket.close(error);
        return false;
    }

    GameServer& _server;
    std::mutex& _mutex;
    // Declared before the acceptor and the timer, which are built on it and must be destroyed
    // first.
    asio::io_context _io;
    tcp::acceptor _acceptor;
    asio::steady_timer _timer;
    // Read from the bound acceptor, so it must be declared after it; for a requested port of 0 it
    // holds the one the system chose.
    uint16_t _port;
    std::list<std::shared_ptr<Client>> _clients;
    std::thread _thread;
};

// The function-level `try` also covers the initializer list, where the acceptor binds, so a port
// already in use is reported by number.
GamePort::GamePort(GameServer& server, uint16_t port, std::mutex& mutex) try
    : _listener(std::make_unique<Listener>(server, port, mutex)) {
} catch (const boost::system::system_error& error) {
    engine::fail("cannot listen on the game port {}: {}", port, error.code().message());
}

GamePort::~GamePort() = default;

uint16_t GamePort::port() const {
    return _listener->port();
}

void GamePort::start() {
    _listener->start();
}

void GamePort::stop() {
    _listener->stop();
}

}  // namespace devserver
