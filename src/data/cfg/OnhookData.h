// The offline hang's monster families: who may hang at each, where, and the rewards for the kills.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct HookTypeRow {
    int type = 0;
    std::string name;
    int lv = 0;       ///< The least role level.
    int skin_id = 0;  ///< The totem that opens the type.
    FIELDS(type, name, lv, skin_id)
};

struct HookPlaceRow {
    int map = 0;
    int x = 0;  ///< Map pixels.
    int y = 0;
    FIELDS(map, x, y)
};

/// The hang places of a type for roles from a level on.
struct HookTierRow {
    int lv = 0;
    std::string mons;  ///< The tier's monsters, for the server.
    int type = 0;
    std::vector<HookPlaceRow> pos;
    FIELDS(lv, mons, type, pos)

    void checkReferences() const;
};

/// A reward for reaching a kill count, for roles within a range of levels.
struct HookRewardRow {
    int type = 0;
    int step = 0;  ///< The kills that it needs; it also names the row in a claim.
    int min = 0;
    int max = 0;
    Gains gain;
    FIELDS(type, step, min, max, gain)
};

struct OnhookTables {
    Rows<int, HookTypeRow> typeName;
    /// By type, from the highest tier down.
    Rows<int, std::vector<HookTierRow>> DATA2;
    /// By type, in the order in which they are offered.
    Rows<int, std::vector<HookRewardRow>> DATA3;
    FIELDS(typeName, DATA2, DATA3)

    void checkReferences() const;
};

extern const OnhookTables& OnhookData;

}  // namespace config
