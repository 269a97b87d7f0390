// Serves a `GameServer` on a loopback TCP port, from a thread of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

namespace devserver {

class GameServer;

class GamePort {
public:
    static constexpr const char* kHost = "127.0.0.1";

    /// Takes `port`, or any free one for 0, and throws when it cannot. `server` is used only while holding `mutex`.
    GamePort(GameServer& server, uint16_t port, std::mutex& mutex);
    ~GamePort();

    uint16_t port() const;
    void start();
    void stop();

private:
    class Listener;
    std::unique_ptr<Listener> _listener;
};

}  // namespace devserver
