// The connection to the game server: messages in and out over the installed `Transport`, with time-outs.
#pragma once

#include <functional>
#include <string>

#include "data/wire/Frames.h"
#include "data/wire/Registry.h"

namespace native {

enum class NetworkStatus { INIT = 1, CONNECTED = 2, CONNECT_LOST = 3, BEGIN_CONNECT = 4 };

class Connection {
public:
    /// Seconds from `connectServer` to the server's first frame; the server speaks first.
    static constexpr double kConnectTimeout = 10;
    /// Seconds for which waiting bytes may make no progress.
    static constexpr double kWriteTimeout = 15;

    struct Listener {
        std::function<void(NetworkStatus)> onStatus;
        std::function<void(proto::AnyMessage)> onMessage;
    };

    void setListener(Listener listener);

    /// Returns at once, giving up any earlier connection; `update` reports the outcome.
    void connectServer(const std::string& host, uint16_t port);
    /// Reports nothing.
    void closeConnect();
    /// Dropped unless the socket is open. Throws when a value does not fit its field.
    void sendProto(proto::MessageRef message);
    /// Moves bytes both ways, and delivers what has arrived.
    void update();

private:
    enum class Phase { Closed, Connecting, AwaitingServer, Open };

    bool isOpen() const { return _phase == Phase::AwaitingServer || _phase == Phase::Open; }
    bool receive();
    void flush();
    bool hasTimedOut() const;
    void report(NetworkStatus status) const;

    Listener _listener;
    Phase _phase = Phase::Closed;
    proto::FrameReader _incoming;
    std::string _outgoing;
    double _connectDeadline = 0;
    double _writeDeadline = 0;
};

}  // namespace native
