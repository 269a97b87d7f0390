// Every monster-like object: monsters, bosses, gatherables, doors and show figures.
#pragma once

#include "data/cfg/Records.h"

namespace config {

/// Which kind of scene object is made; any other value makes an ordinary monster.
enum class MonsterObjType { MONSTER = 1, GATHER, DOOR, BOSS, SHOW_MONSTER, ROBOT, VIRTUAL_ROLE, DOUBLE_MON };

struct MonsterRow {
    int id = 0;
    std::string name;
    int cid = 0;  ///< The model.
    int lev = 0;
    MonsterObjType otype = MonsterObjType::MONSTER;
    int stype = 0;  ///< The sub-kind: 18 is never hit by area skills, 23 and 24 never turn.
    int dir = 0;
    std::optional<Area> area;  ///< The touch area, from the foot point.
    int height = 0;            ///< Of its HP bar.
    int volume = 0;            ///< The body's radius, in walk cells.
    int etype = 0;             ///< Pushed back: 0 never, 1 when hit or killed, 2 when hit, 3 when killed.
    int rm_intv = 0;           ///< Milliseconds that it stays when dead.
    int layer_idx = 0;         ///< 1 lays a gatherable flat on the ground.
    int bar_num = 0;           ///< The layers of a boss's HP bar.
    int64_t hp_max = 0;
    int guard = 0, speed = 0;  ///< The server's: the cells it watches, and pixels a second.
    FIELDS(id, name, cid, lev, otype, stype, dir, area, height, volume, etype, rm_intv, layer_idx, bar_num, hp_max,
           guard, speed)
};

struct GatherText {
    int id = 0;
    std::string desc;  ///< Shown on the gather bar.
    FIELDS(id, desc)

    void checkReferences() const;
};

struct MonTables {
    Rows<int, MonsterRow> monster;
    Rows<int, GatherText> gatherDesc;
    FIELDS(monster, gatherDesc)

    void checkReferences() const;
};

extern const MonTables& MonData;

}  // namespace config
