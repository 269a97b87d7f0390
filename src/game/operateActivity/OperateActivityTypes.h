// The kinds of the events that the operator schedules: an event's id is its kind times 100 and its number.
#pragma once

#include <cstdint>

namespace game::OperateActivityType {

inline constexpr int ACT_TREASURE = 1003;
inline constexpr int ACT_TURN_EGG = 1017;
inline constexpr int ACT_TURN_TABLE = 1024;

/// The kind of an event id.
constexpr int typeOf(uint32_t actId) {
    return static_cast<int>(actId / 100);
}

}  // namespace game::OperateActivityType
