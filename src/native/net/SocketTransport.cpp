/*
 * Wraps a Boost.Asio TCP socket. Resolving and connecting are asynchronous, and their handlers run
 * only inside `poll`, on the caller's thread; once the stream is open, reads and writes are plain
 * non-blocking calls. Each `connect` makes a new `Stream`, which pending handlers keep alive
 * through a shared pointer. Results of resolving, connecting and reading go through `survives`,
 * which closes the stream on a real error and stops handlers that arrive after a `close`.
 */
#include "native/net/SocketTransport.h"

#include <utility>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include "engine/base/Log.h"

namespace native {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

struct SocketTransport::Context {
    asio::io_context io;
};

class SocketTransport::Stream : public std::enable_shared_from_this<Stream> {
public:
    explicit Stream(asio::io_context& io) : _resolver(io), _socket(io) {}

    State state() const { return _state; }

    void open(const std::string& host, uint16_t port) {
        _resolver.async_resolve(host, std::to_string(port), tcp::resolver::numeric_service,
                                [self = shared_from_this()](error_code error, tcp::resolver::results_type found) {
                                    if (self->survives(error)) self->connectTo(found);
                                });
    }

    void close() {
        // Handlers cancelled below still run in a later `poll`; this state makes them stop without
        // a log line.
        _state = State::Closed;
        _resolver.cancel();
        error_code ignored;
        _socket.close(ignored);
    }

    size_t read(std::span<char> buffer) {
        error_code error;
        const size_t count = _socket.read_some(asio::buffer(buffer.data(), buffer.size()), error);
        // With nothing waiting, the read fails with `would_block`, which leaves the stream open
        // and the count 0. The peer's end of stream is an error too, and closes it.
        return survives(error) ? count : 0;
    }

    /// A failure is left for `read` to find, after whatever the server said last.
    size_t write(std::string_view bytes) {
        error_code ignored;
        return _socket.write_some(asio::buffer(bytes), ignored);
    }

private:
    void connectTo(const tcp::resolver::results_type& addresses) {
        asio::async_connect(_socket, addresses, [self = shared_from_this()](error_code error, const tcp::endpoint&) {
            // Without this, the plain reads and writes that follow could block.
            if (!error) self->_socket.non_blocking(true, error);
            // Sends small messages at once instead of letting TCP gather them.
            if (!error) self->_socket.set_option(tcp::no_delay(true), error);
            if (self->survives(error)) self->_state = State::Open;
        });
    }

    /// Closes the stream on a real error, and tells whether it is still in use.
    bool survives(error_code error) {
        if (_state != State::Closed && error && error != asio::error::would_block) {
            engine::logInfo("socket: {}", error.message());
            close();
        }
        return _state != State::Closed;
    }

    tcp::resolver _resolver;
    tcp::socket _socket;
    State _state = State::Connecting;
};

SocketTransport::SocketTransport() : _context(std::make_unique<Context>()) {}

// Defined here because `unique_ptr` needs the complete `Context`, which the header only declares.
SocketTransport::~SocketTransport() = default;

void SocketTransport::connect(const std::string& host, uint16_t port) {
    close();
    _stream = std::make_shared<Stream>(_context->io);
    _stream->open(host, port);
}

void SocketTransport::close() {
    if (auto stream = std::exchange(_stream, nullptr)) stream->close();
}

Transport::State SocketTransport::poll() {
    // An `io_context` stops when it runs out of work, and then runs no handler until it is
    // restarted.
    _context->io.restart();
    _context->io.poll();
    return _stream ? _stream->state() : State::Closed;
}

size_t SocketTransport::read(std::span<char> buffer) {
    return _stream && _stream->state() == State::Open ? _stream->read(buffer) : 0;
}

size_t SocketTransport::write(std::string_view bytes) {
    return _stream && _stream->state() == State::Open ? _stream->write(bytes) : 0;
}

}  // namespace native
