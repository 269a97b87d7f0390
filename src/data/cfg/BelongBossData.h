// The bosses of the three realms, each keyed by floor and boss: "1_1".
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct BelongBossRow {
    std::string boss_name;
    Point pos;  ///< Where automatic battle waits for it.
    FIELDS(boss_name, pos)
};

struct BelongBossTables {
    using Realm = Rows<std::string, BelongBossRow>;

    Realm DATA1;  ///< The secret realm.
    Realm DATA2;  ///< The demon realm.
    Realm DATA3;  ///< The illusion realm.
    FIELDS(DATA1, DATA2, DATA3)
};

extern const BelongBossTables& BelongBossData;

}  // namespace config
