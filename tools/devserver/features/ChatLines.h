// What the chat lines that the server makes carry.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "data/cfg/AttrData.h"
#include "data/cfg/NoticeData.h"

namespace devserver {

/// The key of a chat line's extra value that holds when it was said.
inline uint8_t chatTimeKey() {
    const auto* key = config::AttrData.mapping.find("chat_time");
    return key ? static_cast<uint8_t>(key->number) : 0;
}

/// A tappable link to the handler of that type ("handle_marry_dog") with its fields, written as the markup that a
/// system line may hold, for the handlers whose notice token the client never shows. The link reads as the handler
/// row's words; the fields are the server's own numbers, so nothing in them can end the markup. Empty when the
/// notice table has no such handler.
inline std::string handlerLink(std::string_view type, std::string_view fields) {
    for (const auto& [id, row] : config::NoticeData.handler) {
        if (row.type != type) continue;
        return fmt::format("<font underline=true color='#ffffff' url=handle,{},{}>{}</font>", row.type, fields,
                           row.str);
    }
    return {};
}

}  // namespace devserver
