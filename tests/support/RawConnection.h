// A connection to a port on this machine that sends and reads bytes as they stand, as any program here may.
#pragma once

#include <cstdint>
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

private:
    int _socket = -1;
};

}  // namespace support
