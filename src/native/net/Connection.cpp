/*
 * Drives one server connection through its phases, which move on as the caller keeps calling
 * `update`. Outgoing messages are encoded into one buffer that `flush` drains as far as the
 * transport accepts; incoming bytes pass through a frame reader, and decoded messages go to the
 * listener. Both buffers belong to the current connection.
 */
#include "native/net/Connection.h"

#include <array>

#include "data/wire/Codec.h"
#include "engine/base/Clock.h"
#include "native/net/Transport.h"

namespace native {
namespace {

constexpr size_t kReadChunk = 16 * 1024;
/// A flood cannot hold up a frame, or fill the memory, beyond this.
constexpr size_t kMaxBytesPerUpdate = proto::kMaxFrameLength;

double now() {
    return engine::Clock::instance->monotonicSeconds();
}

}  // namespace

void Connection::setListener(Listener listener) {
    _listener = std::move(listener);
    report(NetworkStatus::INIT);
}

void Connection::connectServer(const std::string& host, uint16_t port) {
    closeConnect();
    Transport::instance->connect(host, port);
    _phase = Phase::Connecting;
    _connectDeadline = now() + kConnectTimeout;
    report(NetworkStatus::BEGIN_CONNECT);
}

void Connection::closeConnect() {
    if (_phase == Phase::Closed) return;
    Transport::instance->close();
    _phase = Phase::Closed;
    // A half-read frame or a broken reader must not carry over into the next connection.
    _incoming = {};
    _outgoing.clear();
}

void Connection::sendProto(proto::MessageRef message) {
    if (!isOpen()) return;
    // The clock starts when the buffer stops being empty. Otherwise a message that has to wait
    // after a quiet minute would already be past its deadline.
    if (_outgoing.empty()) _writeDeadline = now() + kWriteTimeout;
    _outgoing += proto::encode(message);
    flush();
}

void Connection::update() {
    if (_phase == Phase::Closed) return;
    if (Transport::instance->poll() == Transport::State::Open && _phase == Phase::Connecting) {
        _phase = Phase::AwaitingServer;
        report(NetworkStatus::CONNECTED);
    }
    flush();
    const bool arrived = isOpen() && receive();
    const bool ended = _incoming.isBroken() || Transport::instance->poll() == Transport::State::Closed;
    // A loss discards unhandled messages, so it waits a frame behind the server's last words (a kick, say).
    if (ended ? !arrived : hasTimedOut()) {
        // Closed before the report, so a listener that calls `connectServer` from it keeps its new
        // connection.
        closeConnect();
        report(NetworkStatus::CONNECT_LOST);
    }
}

/// Returns whether a frame arrived.
bool Connection::receive() {
    std::array<char, kReadChunk> chunk;
    for (size_t total = 0; total < kMaxBytesPerUpdate;) {
        const size_t count = Transport::instance->read(chunk);
        if (count == 0) break;
        _incoming.feed({chunk.data(), count});
        total += count;
    }

    bool arrived = false;
    while (const auto frame = _incoming.next()) {
        arrived = true;
        // Any frame counts as the server speaking, even one that does not decode.
        _phase = Phase::Open;
        auto message = proto::decode(*frame, proto::Direction::ToClient);
        if (message && _listener.onMessage) _listener.onMessage(std::move(*message));
    }
    return arrived;
}

void Connection::flush() {
    if (_outgoing.empty()) return;
    const size_t count = Transport::instance->write(_outgoing);
    _outgoing.erase(0, count);
    // Only progress extends the deadline: bytes stuck since second 100 end the connection after
    // second 115.
    if (count > 0) _writeDeadline = now() + kWriteTimeout;
}

bool Connection::hasTimedOut() const {
    // The connect deadline also covers the wait for the first frame after the socket has opened.
    if (_phase != Phase::Open) return now() > _connectDeadline;
    return !_outgoing.empty() && now() > _writeDeadline;
}

void Connection::report(NetworkStatus status) const {
    if (_listener.onStatus) _listener.onStatus(status);
}

}  // namespace native
