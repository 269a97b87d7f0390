// The opening events that the client knows by number: the events of a server's first days and their repeatable
// variants. Any other event id is one that the operator schedules.
#pragma once

#include <cstdint>

namespace game::OPENACTIVITY {

inline constexpr int ACT_ADVANCE = 100;
inline constexpr int ACT_EVERY_ADVANCE = 101;
inline constexpr int ACT_SURFACE_SPRINT = 200;
inline constexpr int ACT_SURFACE_PEOPLE = 300;
inline constexpr int ACT_TOTAL_RECHARGE = 400;
inline constexpr int ACT_EVERY_TOTAL_RECHARGE_1 = 401;
inline constexpr int ACT_EVERY_TOTAL_RECHARGE_2 = 402;
inline constexpr int ACT_PEOPLE_RECHARGE = 500;
inline constexpr int ACT_FLASH_SCALE = 600;
inline constexpr int ACT_EVERY_FLASH_SCALE = 601;
inline constexpr int ACT_EQUIP_UPGRADE = 700;
inline constexpr int ACT_INVEST_PLAN = 800;
inline constexpr int ACT_HUNDRED_RETURN = 900;
inline constexpr int ACT_OPEN_FIRSTCHARGE = 1000;
inline constexpr int ACT_EVERY_FIRSTCHARGE = 1100;
inline constexpr int ACT_EVERY_FIRSTCHARGE_TWO = 1101;
inline constexpr int ACT_YUANBAO_RETURN = 1200;
inline constexpr int ACT_DAILY_CHARGE_RETURN = 1300;
inline constexpr int ACT_DAILY_CHARGE_RETURN_TWO = 1301;

/// The equipment targets: the worn piece's tier reaches the target, or its quality level does.
inline constexpr int kEquipTierType = 2201;
inline constexpr int kEquipQualityType = 2202;

constexpr bool isDailyFirstCharge(int64_t id) {
    return id == ACT_EVERY_FIRSTCHARGE || id == ACT_EVERY_FIRSTCHARGE_TWO;
}

/// Whether the id is one of the opening events; every other id belongs to an operated event.
constexpr bool isOpeningId(int64_t id) {
    switch (id) {
        case ACT_ADVANCE:
        case ACT_EVERY_ADVANCE:
        case ACT_SURFACE_SPRINT:
        case ACT_SURFACE_PEOPLE:
        case ACT_TOTAL_RECHARGE:
        case ACT_EVERY_TOTAL_RECHARGE_1:
        case ACT_EVERY_TOTAL_RECHARGE_2:
        case ACT_PEOPLE_RECHARGE:
        case ACT_FLASH_SCALE:
        case ACT_EVERY_FLASH_SCALE:
        case ACT_EQUIP_UPGRADE:
        case ACT_INVEST_PLAN:
        case ACT_HUNDRED_RETURN:
        case ACT_OPEN_FIRSTCHARGE:
        case ACT_EVERY_FIRSTCHARGE:
        case ACT_EVERY_FIRSTCHARGE_TWO:
        case ACT_YUANBAO_RETURN:
        case ACT_DAILY_CHARGE_RETURN:
        case ACT_DAILY_CHARGE_RETURN_TWO: return true;
        default: return false;
    }
}

/// The lib of a reward row: its event's id x 10000 + its row id.
constexpr int64_t libOf(int64_t eventId, int64_t rowId) {
    return eventId * 10000 + rowId;
}

/// The invest plan's purchase, and its rewards of day `day` from 1: everybody's and that of VIP level 6 and above.
inline constexpr int64_t kInvestPlanPurchase = libOf(ACT_INVEST_PLAN, 1);
constexpr int64_t investRewardOf(int day) {
    return libOf(ACT_INVEST_PLAN, 2 * day + 1);
}
constexpr int64_t investVipRewardOf(int day) {
    return libOf(ACT_INVEST_PLAN, 2 * day);
}
inline constexpr int kInvestVipLevel = 6;

}  // namespace game::OPENACTIVITY

/// The jump ids of the halls, which also name their icons.
namespace game::OPENACTIVITY_BTN_KEY {

inline constexpr int ALL_OPEN_KEY = 2069;
inline constexpr int ALL_EVERY_KEY = 2071;

}  // namespace game::OPENACTIVITY_BTN_KEY
