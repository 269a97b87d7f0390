// What happens in the boss scenes.
#pragma once

#include "data/fields/Int64.h"
#include "sys/Event.h"

namespace game {

/// A boss's shield, as the server reports it.
struct BossHpData {
    Int64 mon_id;
    uint32_t absorb = 0, absorb_max = 0;
};

}  // namespace game

namespace game::BossEvent {

/// (whether the main screen offers the team button)
inline constexpr sys::Event<bool> SHOW_MAIN_TEAM_BTN;
inline constexpr sys::Event<BossHpData> SYNC_BOSS_HP_DATA;

}  // namespace game::BossEvent
