// The showers of effects that the server can have every client play.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct EffectRainRow {
    int id = 0;  ///< The id that the server sends.
    int sort = 0;
    int play_eff = 0;             ///< 1 when it is played; any other value leaves it out.
    int play_time = 0;            ///< The shower's length, in steps of 45 frames.
    std::vector<int> pink_num;    ///< Every [0] frames, [1] + 1 particles.
    std::vector<int> red_num;     ///< The same for a second kind, which is not shown.
    std::vector<int> drop_time;   ///< A particle falls for [0] to [1] whole seconds.
    std::vector<int> move_round;  ///< And sways by [0] to [1] pixels; 0 for none.
    int eff_id = 0;               ///< What each particle plays.
    FIELDS(id, sort, play_eff, play_time, pink_num, red_num, drop_time, move_round, eff_id)
};

struct ActSrvEffectTables {
    Rows<int, EffectRainRow> actEff;  ///< By id.
    FIELDS(actEff)

    void checkReferences() const;
};

extern const ActSrvEffectTables& ActSrvEffectData;

}  // namespace config
