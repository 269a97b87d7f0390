#include "support/RawConnection.h"

#include <string>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace support {

RawConnection::RawConnection(uint16_t port) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    if (connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(_socket);
        engine::fail("cannot connect to port {}", port);
    }
    timeval patience{.tv_sec = 10, .tv_usec = 0};
    setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
}

RawConnection::~RawConnection() {
    close(_socket);
}

bool RawConnection::send(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
}

int RawConnection::replyStatus() {
    // "HTTP/1.1 200 OK"
    constexpr size_t kStatusAt = 9;
    constexpr size_t kStatusDigits = 3;
    std::string reply(64, '\0');
    const ssize_t read = recv(_socket, reply.data(), reply.size(), 0);
    if (read < static_cast<ssize_t>(kStatusAt + kStatusDigits)) return 0;
    return engine::parseNumber<int>(std::string_view(reply).substr(kStatusAt, kStatusDigits)).value_or(0);
}

}  // namespace support
