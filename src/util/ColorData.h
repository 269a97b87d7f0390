// The named colours that features share, written as markup wants them. `ColorTools` turns them into colour values.
#pragma once

#include <string_view>

namespace util::ColorData {

// Each value is `#` and six hex digits, two each for red, green and blue. The views point at
// string literals, so they can be kept for as long as the program runs.
inline constexpr std::string_view CHAT_CHUANWEN = "#fff94a";
inline constexpr std::string_view CHAT_COLOR = "#ffffff";
inline constexpr std::string_view CHAT_GUILD_COLOR = "#00ffcc";
inline constexpr std::string_view EXP_COLOR = "#97ff69";
inline constexpr std::string_view GOLD_COLOR = "#fff17f";
// Refers to the constant above, so a change there reaches both names.
inline constexpr std::string_view GOLOD_COLOR = GOLD_COLOR;
inline constexpr std::string_view GRAY_COLOR = "#7F7F7F";
inline constexpr std::string_view GREEN_COLOR = "#72df42";
// Equal to `EXP_COLOR` and `SYS_NOTICE_COLOR` but written out separately, so changing one leaves
// the others as they are.
inline constexpr std::string_view ITEM_NUM_COLOR = "#97ff69";
inline constexpr std::string_view MAIL_MSG_COLOR = "#ffffff";
inline constexpr std::string_view MAP_POS_COLOR = "#00f6ff";
inline constexpr std::string_view MONSTER_NAME_COLOR = "#ff3600";
inline constexpr std::string_view NPC_NAME_COLOR = "#fff000";
inline constexpr std::string_view PLAYER_NAME_COLOR = "#fff94a";
inline constexpr std::string_view PURPLE_COLOR = "#c63fff";
inline constexpr std::string_view RED_COLOR = "#ff3600";
inline constexpr std::string_view SCENE_PLAYER_NAME_COLOR = "#ffffff";
inline constexpr std::string_view STRENGTHEN_LEVEL_COLOR = "#fff000";
inline constexpr std::string_view SYS_MSG_COLOR = "#ff4848";
inline constexpr std::string_view SYS_NOTICE_COLOR = "#97ff69";
inline constexpr std::string_view UPGRADE_GRADE_COLOR = "#fff000";
inline constexpr std::string_view URL_COLOR = "#00ff96";
// The same text as `RED_COLOR` and `MONSTER_NAME_COLOR`, again without a link between them.
inline constexpr std::string_view WARNING_COLOR = "#ff3600";

}  // namespace util::ColorData
