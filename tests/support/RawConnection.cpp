/*
 * Moves bytes over a blocking TCP connection to the loopback address, with no framing or decoding
 * of its own. Both ways of reading share the receive timeout set in the constructor, and each
 * consumes what it reads, so a later read carries on from there.
 */
#include "support/RawConnection.h"

#include <algorithm>
#include <string>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace support {

RawConnection::RawConnection(uint16_t port) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    // Small, as a slow reader then holds little of what was sent to it in flight.
    constexpr int kReceiveBufferBytes = 64 << 10;
    // Set before `connect`, as the window that TCP offers is settled in the handshake.
    setsockopt(_socket, SOL_SOCKET, SO_RCVBUF, &kReceiveBufferBytes, sizeof kReceiveBufferBytes);
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    if (connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        // The destructor does not run for a constructor that throws.
        close(_socket);
        engine::fail("cannot connect to port {}", port);
    }
    timeval patience{.tv_sec = 10, .tv_usec = 0};
    // The limit holds for each `recv` by itself, not for a whole reading.
    setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
}

RawConnection::Reading RawConnection::readSlowly(size_t bytesPerSecond, std::chrono::milliseconds span, size_t most) {
    using Clock = std::chrono::steady_clock;
    constexpr size_t kMostAtOnce = 16 << 10;
    constexpr auto kPause = std::chrono::milliseconds(5);
    const Clock::time_point start = Clock::now();
    Reading reading;
    for (Clock::duration passed{}; passed < span && reading.bytes.size() < most; passed = Clock::now() - start) {
        // What is due follows from the whole time passed, so a late wake-up is made good in the
        // next piece. At 100000 bytes per second, 5000 are due after 50 ms; with 4000 read, the
        // next piece asks for at most 1000.
        const auto due =
            static_cast<size_t>(std::chrono::duration<double>(passed).count() * static_cast<double>(bytesPerSecond));
        if (due <= reading.bytes.size()) {
            std::this_thread::sleep_for(kPause);
            continue;
        }
        // Neither subtraction can wrap: the check above leaves `due` larger than what was read,
        // and the loop's condition does so for `most`.
        std::string piece(std::min({due - reading.bytes.size(), most - reading.bytes.size(), kMostAtOnce}), '\0');
        const ssize_t read = recv(_socket, piece.data(), piece.size(), 0);
        if (read <= 0) {
            reading.ended = true;
            break;
        }
        reading.bytes.append(piece, 0, static_cast<size_t>(read));
    }
    return reading;
}

RawConnection::~RawConnection() {
    close(_socket);
}

bool RawConnection::send(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        // Some of the bytes may already have gone out when this returns false.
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
    // Twelve bytes reach the end of the status digits. The cast keeps the comparison signed, so a
    // `recv` of -1 also gives 0.
    if (read < static_cast<ssize_t>(kStatusAt + kStatusDigits)) return 0;
    return engine::parseNumber<int>(std::string_view(reply).substr(kStatusAt, kStatusDigits)).value_or(0);
}

}  // namespace support
