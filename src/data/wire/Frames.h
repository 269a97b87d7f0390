// Cuts a byte stream into frames: a u32 length of what follows, a u16 message id, and the message's body.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace proto {

inline constexpr size_t kLengthBytes = 4;
inline constexpr size_t kIdBytes = 2;
inline constexpr size_t kMaxFrameLength = 1 << 20;

struct Frame {
    uint16_t id = 0;
    std::string_view body;
};

class FrameReader {
public:
    /// Ends the life of the frames taken so far.
    void feed(std::string_view bytes);
    /// The next whole frame; none when it has not all arrived, or the stream is broken.
    std::optional<Frame> next();
    /// A length was out of range, so no later frame can be found.
    bool isBroken() const { return _isBroken; }

private:
    std::string _buffer;
    size_t _taken = 0;
    bool _isBroken = false;
};

}  // namespace proto
