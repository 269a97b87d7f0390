// A byte stream to the game server that never blocks. The program installs a socket, tests a scripted peer.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/Singleton.h"

namespace native {

class Transport : public engine::Singleton<Transport> {
public:
    enum class State { Closed, Connecting, Open };

    virtual ~Transport() = default;

    /// Starts connecting, in place of any earlier stream.
    virtual void connect(const std::string& host, uint16_t port) = 0;
    virtual void close() = 0;
    /// Lets a connection attempt advance. A failed attempt, and a stream that has ended and been read, are `Closed`.
    virtual State poll() = 0;

    /// Both return how many bytes they could move without waiting.
    virtual size_t read(std::span<char> buffer) = 0;
    virtual size_t write(std::string_view bytes) = 0;
};

}  // namespace native
