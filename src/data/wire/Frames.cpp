/*
 * Collects stream bytes and hands out frames whose bodies are views into the buffer. Taken bytes
 * are therefore only erased by the next `feed`.
 */
#include "data/wire/Frames.h"

#include <utility>

#include "data/wire/BigEndian.h"

namespace proto {

void FrameReader::feed(std::string_view bytes) {
    if (_isBroken) return;
    _buffer.erase(0, std::exchange(_taken, 0));
    _buffer += bytes;
}

std::optional<Frame> FrameReader::next() {
    const std::string_view rest = std::string_view(_buffer).substr(_taken);
    if (rest.size() < kLengthBytes) return std::nullopt;

    const size_t length = loadBigEndian<uint32_t>(rest.data());
    // Judged before the body arrives, so a bad length is not waited for. The length includes the
    // id, so 2 means an empty body.
    _isBroken = length < kIdBytes || length > kMaxFrameLength;
    if (_isBroken || rest.size() < kLengthBytes + length) return std::nullopt;

    _taken += kLengthBytes + length;
    return Frame{.id = loadBigEndian<uint16_t>(rest.data() + kLengthBytes),
                 .body = rest.substr(kLengthBytes + kIdBytes, length - kIdBytes)};
}

}  // namespace proto
