// Serves a `GameServer` on a loopback TCP port, from a thread of its own.
#pragma once

#include <cstdint>
#include <memory>

namespace devserver {

class GameServer;

class GamePort {
public:
    /// Port 0 takes any free port. Throws when it cannot listen.
    GamePort(GameServer& server, uint16_t port);
    ~GamePort();

    uint16_t port() const;

private:
    class Listener;
    std::unique_ptr<Listener> _listener;
};

}  // namespace devserver
