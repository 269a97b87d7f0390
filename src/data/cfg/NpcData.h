// Every non-player character. `MapData.npc` says where they stand.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct NpcRow {
    int id = 0;
    std::string name;
    int cid = 0;  ///< The model.
    int dir = 0;
    int title = 0;             ///< 0 for none.
    std::optional<Area> area;  ///< The touch area, from the foot point.
    std::string bubble;
    int btime = 0;              ///< Seconds between two bubbles; 0 shows none.
    std::optional<Jump> deply;  ///< Where a click leads, instead of selecting the NPC.
    int talkId = 0;
    FIELDS(id, name, cid, dir, title, area, bubble, btime, deply, talkId)

    void checkReferences() const;
};

struct NpcTables {
    Rows<int, NpcRow> npc;
    FIELDS(npc)

    void checkReferences() const;
};

extern const NpcTables& NpcData;

}  // namespace config
