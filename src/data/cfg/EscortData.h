// The escort: the paintings that players escort, one for each colour, what raising a painting's colour costs, and the
// escort's one road from its start to its end.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct EscortRow {
    int color = 0;
    int exp_param = 0;  ///< Thousandths of the level's escort experience.
    int model_id = 0;   ///< The follower, an aerobat model.
    std::string name;
    int title = 0;  ///< The escort's second title.
    FIELDS(color, exp_param, model_id, name, title)

    void checkReferences() const;
};

/// Raising a painting from one colour to a higher one.
struct EscortUpgrade {
    int now = 0;
    int to = 0;
    Losses loss;  ///< Only the first record counts: the escort tokens.
    FIELDS(now, to, loss)
};

/// Where escorts start and end.
struct EscortRoad {
    int key = 0;
    int start_npc = 0;
    int start_scene = 0;
    int start_x = 0;  ///< Map pixels; the escort window opens near this point only.
    int start_y = 0;
    int end_npc = 0;
    int end_scene = 0;
    int times = 0;     ///< Escorts a day.
    int bless_cd = 0;  ///< Seconds between two invitations to bless.
    int bless = 0;     ///< Blessings that an escort can receive.
    int time_limit = 0;
    int time_out = 0;  ///< Seconds that an escort may take.
    FIELDS(key, start_npc, start_scene, start_x, start_y, end_npc, end_scene, times, bless_cd, bless, time_limit,
           time_out)

    void checkReferences() const;
};

struct EscortTables {
    Rows<int, EscortRow> DATA1;                   ///< By colour, which is also a role's `escort_status`.
    Rows<int, std::vector<EscortUpgrade>> DATA2;  ///< By the present colour; the highest has none.
    Rows<int, EscortRoad> DATA4;                  ///< The one road, by its key 1.
    FIELDS(DATA1, DATA2, DATA4)
};

extern const EscortTables& EscortData;

/// The escort's road; throws when the table has none.
const EscortRoad& escortRoad();

}  // namespace config
