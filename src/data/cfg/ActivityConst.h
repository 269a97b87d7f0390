// The numbers by which the client, the server and the schedule table name the timed activities.
#pragma once

#include <cstdint>

namespace config {

namespace ACTIVITY {

/// A value that is none of these counts as running.
enum Status : int8_t { ACT_STATUS_IDEL, ACT_STATUS_PREPARE, ACT_STATUS_ACTIVE, ACT_STATUS_SETTLEMENT };

/// Values of `ActivityRow::type`.
enum Type {
    ACT_TYPE_WORLD_BOSS = 2,
    ACT_TYPE_PANTAO = 3,
    ACT_TYPE_CONVOY = 4,
    ACT_TYPE_GUILD_BATTLE = 5,
    ACT_TYPE_PICK_BOX = 6,
    ACT_TYPE_GUILD_BOX = 7,
    ACT_TYPE_MAMMON = 8,
    ACT_TYP_GUILD_WAR = 11,
    ACT_TYPE_CROSS_TOWER = 12,
    ACT_TYPE_CROSS_FEAST = 18,
};

/// Values of `ActivityRow::id`.
enum Id { ACT_ID_TOWER = 1, ACT_ID_CROSS_TOWER = 12 };

}  // namespace ACTIVITY

/// Keys of `ActiveHallData.DATA2`.
enum class ACT_HALL_TYPE {
    TOWER = 1,
    WORLD_BOSS = 2,
    EXCORT = 4,
    GUILD_BATTLE = 5,
    MAMMON = 8,
    GUILD_WAR = 11,
    CROSS_TOWER = 12
};

}  // namespace config
