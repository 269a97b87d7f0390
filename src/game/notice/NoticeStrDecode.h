// The format of notices, system chat lines and mails: text with tokens in braces, each a tag and its arguments.
//
//     {role,1,2,慕容青丘}得到了{item,[10001,0,5]}
//     {notice,notice_gain_notice}{item,[10001,0,5]}      the tokens fill the "~s" slots of a row of NoticeData
//
// Such texts come from the server and from other players, so a faulty token shows as nothing and is never an error.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/base/NoticeChannel.h"

namespace game {

struct DecodedNotice {
    std::string markup;
    bool hasUrl = false;
    /// For the chat: empty, or "mappos", "face_icon", "guild_red" or "record" followed by that kind's fields.
    std::vector<std::string> extra;
};

/// What the server sends in place of a row of the notice table: "{style,[1,14]}{content,abc}".
struct ComposedNotice {
    std::vector<NoticeChannel> channels;
    std::string content;
};

namespace NoticeStrDecode {

/// What lies beyond these is dropped.
inline constexpr size_t kMaxTokens = 256;
inline constexpr size_t kMaxChannels = 16;

DecodedNotice strDecode(std::string_view text);
/// A line that a player wrote, as chat and barrage lines are: every tag, link and token in it shows as written, but
/// for the faces ("{fi,3}"), so that nobody can plant anything that acts on another player's tap.
DecodedNotice decodePlayerText(std::string_view text);
/// A chat line that a player wrote, as the server passes it on: its faces, places and voice, and the shown items and
/// red packets that the server puts in, are decoded; every other tag, link and token shows as written.
DecodedNotice decodeChatText(std::string_view text);
ComposedNotice readComposed(std::string_view text);

}  // namespace NoticeStrDecode
}  // namespace game
