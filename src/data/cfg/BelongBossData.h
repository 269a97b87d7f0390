// The bosses of the three realms, each keyed by its floor and its number on that floor: "1_2".
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct BelongBossRow {
    std::string boss_name;
    int grade = 0;  ///< 0 shows no badge.
    int map_id = 0;
    std::string map_name;  ///< The boss scene's title.
    int mon_id = 0;
    int reborn = 0;
    Point pos;  ///< Where automatic battle waits for it.
    Conditions cond;
    Gains show_gain;  ///< Up to eight rewards shown.
    FIELDS(boss_name, grade, map_id, map_name, mon_id, reborn, pos, cond, show_gain)

    void checkReferences() const;
};

struct BelongBossTables {
    using Realm = Rows<std::string, BelongBossRow>;

    struct Settings {
        Constant<int> init_energy;
        Constant<int> kill_num;
        Constant<int> mijing_item;  ///< The item that the secret-realm lobby offers.
        Constant<int> huanjing_token;
        Constant<int> huanjing_item;  ///< The item that the illusion-realm lobby offers.
        FIELDS(init_energy, kill_num, mijing_item, huanjing_token, huanjing_item)
    };

    Settings DATA0;
    Realm DATA1;  ///< The secret realm.
    Realm DATA2;  ///< The demon realm.
    Realm DATA3;  ///< The illusion realm.
    FIELDS(DATA0, DATA1, DATA2, DATA3)

    void checkReferences() const;
};

extern const BelongBossTables& BelongBossData;

/// The key of a realm or forbidden-land boss: floor 1, boss 2 gives "1_2".
std::string realmKey(int floor, int id);

}  // namespace config
