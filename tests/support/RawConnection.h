// A connection to a port on this machine that sends and reads bytes as they stand, as any program here may.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace support {

class RawConnection {
public:
    /// Throws when it cannot connect.
    explicit RawConnection(uint16_t port);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    /// Sends all of `bytes`, or false when the other side stops taking them.
    bool send(std::string_view bytes);
    /// The status of the HTTP reply that comes within ten seconds, or 0 when the connection ends without one.
    int replyStatus();

    struct Reading {
        std::string bytes;
        bool ended = false;  ///< The other side closed, or nothing came for ten seconds.
    };
    /// Reads at about `bytesPerSecond` for `span`, or until the connection ends or `most` bytes have come.
    Reading readSlowly(size_t bytesPerSecond, std::chrono::milliseconds span, size_t most = SIZE_MAX);

private:
    int _socket = -1;
};

}  // namespace support
