// The box pick-up: its map, the boxes and where they come up (the server's), and the rewards that its panel shows.
#pragma once

#include "data/cfg/Records.h"

namespace config {

/// A named entry; `key` repeats its name.
template <class T>
struct PickBoxEntry {
    std::string key;
    T value{};
    FIELDS(key, value)

    void checkReferences() const { detail::checkConstant(key); }
};

/// A gatherable of the monster table and how many of it stand at once.
struct PickBoxKind {
    int mon_id = 0;
    int count = 0;
    FIELDS(mon_id, count)

    void checkReferences() const;
};

/// A point of a map.
struct PickBoxStart {
    int map_id = 0;
    int x = 0;
    int y = 0;
    FIELDS(map_id, x, y)
};

struct PickBoxTables {
    struct Entries {
        PickBoxEntry<int> map_id;  ///< The event's map.
        PickBoxEntry<PickBoxKind> normal_box;
        PickBoxEntry<PickBoxKind> super_box;
        PickBoxEntry<int> colloct_limit;  ///< Boxes a player may pick in one run.
        PickBoxEntry<int> fix_refresh;    ///< Seconds until a picked box comes back.
        PickBoxEntry<int> all_refresh;    ///< Minutes between two new scatterings.
        PickBoxEntry<std::vector<Point>> pos_list;
        PickBoxEntry<Gains> box_gain;    ///< What one box gives, as the panel shows it.
        PickBoxEntry<Gains> total_gain;  ///< What picking all of them gives.
        PickBoxEntry<std::vector<PickBoxStart>> box_start;
        FIELDS(map_id, normal_box, super_box, colloct_limit, fix_refresh, all_refresh, pos_list, box_gain, total_gain,
               box_start)
    };

    Entries DATA1;
    FIELDS(DATA1)

    void checkReferences() const;
};

extern const PickBoxTables& PickBoxData;

}  // namespace config
