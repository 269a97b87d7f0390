/*
 * Plays the server in memory: one string holds the bytes that the client has yet to read, and a
 * frame reader takes apart those that it writes. The client drives `connect`, `poll`, `read` and
 * `write`; the test answers the attempt, then queues messages and looks through the decoded ones.
 * Nothing can be queued before `accept` or after `cut`.
 */
#include "support/ScriptedPeer.h"

#include <algorithm>

#include "data/wire/Codec.h"
#include "engine/base/Error.h"

namespace support {

void ScriptedPeer::accept() {
    answerAttempt(State::Open);
}

void ScriptedPeer::refuse() {
    answerAttempt(State::Closed);
}

void ScriptedPeer::answerAttempt(State outcome) {
    if (!isConnecting()) engine::fail("the client is not connecting");
    _state = outcome;
}

void ScriptedPeer::cut() {
    _isCut = true;
}

void ScriptedPeer::receive(proto::MessageRef message) {
    receiveBytes(proto::encode(message));
}

void ScriptedPeer::receiveBytes(std::string_view bytes) {
    if (!isOpen()) engine::fail("the client is not connected");
    _toClient += bytes;
}

std::vector<int> ScriptedPeer::sentIds() const {
    std::vector<int> ids;
    for (const proto::AnyMessage& message : _sent) ids.push_back(message.id());
    return ids;
}

proto::MessageRef ScriptedPeer::lastSent(const proto::MessageName& name) const {
    const auto last = std::ranges::find(_sent.rbegin(), _sent.rend(), name.id, &proto::AnyMessage::id);
    if (last == _sent.rend())
        engine::fail("{} was not sent; the client sent [{}]", name.text, fmt::join(sentIds(), " "));
    return last->ref();
}

int ScriptedPeer::countSent(uint16_t id) const {
    return static_cast<int>(std::ranges::count(_sent, id, &proto::AnyMessage::id));
}

void ScriptedPeer::connect(const std::string& host, uint16_t port) {
    close();
    _attempts.push_back(fmt::format("{}:{}", host, port));
    _state = State::Connecting;
}

// Drops the unread bytes and any half-received frame, so that the next connection starts afresh.
// The attempts, the sent messages and the stall outlast it.
void ScriptedPeer::close() {
    _state = State::Closed;
    _isCut = false;
    _toClient.clear();
    _fromClient = {};
}

native::Transport::State ScriptedPeer::poll() {
    // A cut shows only when the queue is empty: with 10 bytes queued the client still sees Open
    // until it has read them all.
    return _isCut && _toClient.empty() ? State::Closed : _state;
}

size_t ScriptedPeer::read(std::span<char> buffer) {
    const size_t count = _toClient.copy(buffer.data(), buffer.size());
    _toClient.erase(0, count);
    return count;
}

size_t ScriptedPeer::write(std::string_view bytes) {
    if (!isOpen() || _isStalled) return 0;
    _fromClient.feed(bytes);
    // One write may complete several frames or none, so the reader is emptied each time.
    while (const auto frame = _fromClient.next()) {
        auto message = proto::decode(*frame, proto::Direction::ToServer);
        if (!message) engine::fail("the client sent message {}, which no server could read", frame->id);
        _sent.push_back(std::move(*message));
    }
    return bytes.size();
}

}  // namespace support
