// What the dungeon controller holds of the dungeon being played, and what it hands to the bar and the side panels.
#pragma once

#include <string>
#include <vector>

#include "data/proto/proto_135.h"

namespace config {
struct DungeonRow;
}

namespace game {

/// The dungeon being entered or played. Callers know more or less of it: a lobby its whole row, the rebirth screen
/// only its kind and id, the tutorial only its id, the team dungeon only its kind.
struct FubenRecord {
    int id = 0;
    int type = 0;
    std::string name;
    int step = 0;          ///< The role step that a beauty tower chapter belongs to.
    bool showView = true;  ///< Whether the lobby opens again once the role is back on the field.

    static FubenRecord of(const config::DungeonRow& row);
};

/// A beauty tower chapter's boss floor, whose rewards are shown.
struct MeiRenBossRecord {
    int dunId = 0;  ///< The chapter's dungeon.
    int cell = 0;   ///< The floor.
};

/// How the fight goes: the kill targets of a wave or floor, or the experience dungeon's count (its `id` then 3).
struct FubenFightInfo {
    uint32_t id = 0;
    uint16_t cell = 0;
    std::vector<proto::FubenKillTarget> mon;
    uint16_t total = 0;
    uint16_t born = 0;
    uint16_t kill = 0;
    int64_t exp = 0;
    bool hasTotal = false;  ///< The experience dungeon's count, which has no targets.
};

/// What a dungeon's result screen reads besides the items won (`SettlementRecord::others`).
struct FubenResult {
    int id = 0;     ///< The dungeon.
    int res = 0;    ///< 1 won.
    int grade = 0;  ///< The experience dungeon's band, or the team dungeon's grade.
    int kill = 0;
    int64_t exp = 0;
    int ques_res = 0;     ///< How the couple dungeon's question went.
    bool isself = false;  ///< The player left the couple dungeon before its end.
};

}  // namespace game
