// Messages to bytes and back; docs/protocol.md describes the format.
#pragma once

#include <optional>
#include <string>

#include "data/wire/Frames.h"
#include "data/wire/Registry.h"

namespace proto {

/// The message's whole frame. Throws when a value does not fit its field, or the message a frame.
std::string encode(MessageRef message);

/// None, and a log line, when no message of that id travels in `direction` or the body is too short, holds a value
/// out of range or a text that is not UTF-8. Extra bytes at the end are ignored.
std::optional<AnyMessage> decode(const Frame& frame, Direction direction);

}  // namespace proto
