// The game server's end of the connection, played by a test. Both directions pass through the real codec.
#pragma once

#include <vector>

#include "data/wire/Frames.h"
#include "data/wire/Registry.h"
#include "native/net/Transport.h"

namespace support {

class ScriptedPeer final : public native::Transport {
public:
    /// "host:port" of every attempt so far.
    const std::vector<std::string>& attempts() const { return _attempts; }
    bool isConnecting() const { return _state == State::Connecting; }
    bool isOpen() const { return _state == State::Open && !_isCut; }

    /// Both answer the attempt under way, and throw when there is none.
    void accept();
    void refuse();
    /// Ends the stream behind whatever the client has not read yet.
    void cut();
    /// While stalled, the peer takes none of the client's bytes.
    void setStalled(bool stalled) { _isStalled = stalled; }

    /// The client gets the message at its next update. Throws unless the stream is open.
    void receive(proto::MessageRef message);
    void receiveBytes(std::string_view bytes);

    /// The last such message from the client; throws when there is none.
    template <proto::ClientMessage P>
    P sent() const {
        return lastSent(P::kName).template as<P>();
    }
    template <proto::ClientMessage P>
    std::vector<P> allSent() const {
        std::vector<P> messages;
        for (const proto::AnyMessage& message : _sent) {
            if (message.id() == P::kName.id) messages.push_back(message.ref().as<P>());
        }
        return messages;
    }
    template <proto::ClientMessage P>
    int countSent() const {
        return countSent(P::kName.id);
    }
    template <proto::ClientMessage P>
    bool hasSent() const {
        return countSent<P>() > 0;
    }
    /// In the order sent.
    std::vector<int> sentIds() const;
    void clearSent() { _sent.clear(); }

    void connect(const std::string& host, uint16_t port) override;
    void close() override;
    State poll() override;
    size_t read(std::span<char> buffer) override;
    size_t write(std::string_view bytes) override;

private:
    void answerAttempt(State outcome);
    proto::MessageRef lastSent(const proto::MessageName& name) const;
    int countSent(uint16_t id) const;

    State _state = State::Closed;
    bool _isCut = false;
    bool _isStalled = false;
    std::vector<std::string> _attempts;
    std::string _toClient;
    proto::FrameReader _fromClient;
    std::vector<proto::AnyMessage> _sent;
};

}  // namespace support
