// What the chat lines that the server makes carry.
#pragma once

#include <cstdint>

#include "data/cfg/AttrData.h"

namespace devserver {

/// The key of a chat line's extra value that holds when it was said.
inline uint8_t chatTimeKey() {
    const auto* key = config::AttrData.mapping.find("chat_time");
    return key ? static_cast<uint8_t>(key->number) : 0;
}

}  // namespace devserver
