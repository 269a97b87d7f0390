// Where a notice or a chat line is shown. The numbers are shared with the server; those below 9 are the chat's.
#pragma once

#include <cstdint>

namespace game {

enum class NoticeChannel : uint8_t {
    SYS_CHAT = 1,
    SYS_PROMPT = 2,
    SYS_NOTICE = 3,
    WORLD_CHAT = 4,
    MAP_CHAT = 5,
    GUILD_CHAT = 6,
    TEAM_CHAT = 7,
    PRI_CHAT = 8,
    WINDOWS_NOTICE = 9,   ///< The message box.
    LIGHT_NOTICE_1 = 10,  ///< The queued bar.
    LIGHT_NOTICE_2 = 11,  ///< The scrolling bar.
    BUFF_NOTICE = 12,     ///< Rises at the bottom centre.
    BTN_NOTICE = 13,      ///< Rises over a button.
    SPECIAL_NOTICE = 14,  ///< Floats in the centre.
    WIND_NOTICE = 15,     ///< Accepted and not shown.
    BARRAGE_NOTICE = 16,
};

}  // namespace game
