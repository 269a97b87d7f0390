// The kinds of the events that the operator schedules: an event's id is its kind times 100 and its number.
#pragma once

#include <cstdint>

namespace game::OperateActivityType {

inline constexpr int ACT_SHENSHOU_VALLEY = 1000;  ///< The beast valley's limited-time map.
inline constexpr int ACT_LOGIN_GIFT = 1001;
inline constexpr int ACT_ITEM_EXCHANGE = 1002;
inline constexpr int ACT_TREASURE = 1003;  ///< The find-treasure draw.
inline constexpr int ACT_SHENSHOU_VALLEY_2 = 1004;
inline constexpr int ACT_GUILD_TASK = 1005;     ///< Guild targets.
inline constexpr int ACT_MARRY_TASK = 1006;     ///< The lovers' title.
inline constexpr int ACT_XIANGONG = 1007;       ///< The palace lord.
inline constexpr int ACT_INTEGRAL_TASK = 1008;  ///< Points earned by tasks.
inline constexpr int ACT_TIMEDBAG = 1009;
inline constexpr int ACT_TOTALCHARGE = 1010;
inline constexpr int ACT_RECHARGE = 1011;  ///< Daily recharge.
inline constexpr int ACT_FLOWER_RANK = 1012;
inline constexpr int ACT_TASKGIFT = 1013;
inline constexpr int ACT_ALL_VIEW = 1014;       ///< The snow boss's limited-time map.
inline constexpr int ACT_YUANBAO_JIFEN = 1015;  ///< Points exchange.
inline constexpr int ACT_CROSS_XIAOFEI = 1016;  ///< The cross-server consumption ranking.
inline constexpr int ACT_TURN_EGG = 1017;
inline constexpr int ACT_CROSS_TUANGOU = 1018;  ///< The cross-server group buy.
inline constexpr int ACT_HONG_BAO = 1019;
inline constexpr int ACT_LOVER = 1020;
inline constexpr int ACT_RECHARGE_GIFT = 1021;
inline constexpr int ACT_CONSUME_GIFT = 1022;
inline constexpr int ACT_TURN_TABLE = 1024;

/// The kind of an event id.
constexpr int typeOf(uint32_t actId) {
    return static_cast<int>(actId / 100);
}

}  // namespace game::OperateActivityType
