// The opening events that the client knows by number.
#pragma once

namespace game::OPENACTIVITY {

inline constexpr int ACT_FLASH_SCALE = 600;
inline constexpr int ACT_EVERY_FLASH_SCALE = 601;
inline constexpr int ACT_INVEST_PLAN = 800;
inline constexpr int ACT_OPEN_FIRSTCHARGE = 1000;
inline constexpr int ACT_EVERY_FIRSTCHARGE = 1100;
inline constexpr int ACT_EVERY_FIRSTCHARGE_TWO = 1101;

constexpr bool isDailyFirstCharge(int id) {
    return id == ACT_EVERY_FIRSTCHARGE || id == ACT_EVERY_FIRSTCHARGE_TWO;
}

}  // namespace game::OPENACTIVITY

/// The jump ids of the halls, which also name their icons.
namespace game::OPENACTIVITY_BTN_KEY {

inline constexpr int ALL_OPEN_KEY = 2069;
inline constexpr int ALL_EVERY_KEY = 2071;

}  // namespace game::OPENACTIVITY_BTN_KEY
