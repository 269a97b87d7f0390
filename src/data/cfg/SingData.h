// The chanted skills: what the ground shows where one will land. The other fields are the server's.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct SingRow {
    int id = 0;               ///< The skill, equal to its key.
    std::vector<int> eff_id;  ///< Effects drawn at the point until the chant ends.
    int type = 0;
    int atk_intv = 0;  ///< Milliseconds.
    int eff_intv = 0;
    int distance = 0;
    int f_distance = 0;
    int num = 0;
    std::string radius;
    FIELDS(id, eff_id, type, atk_intv, eff_intv, distance, f_distance, num, radius)

    void checkReferences() const;
};

struct SingTables {
    Rows<int, SingRow> sing;
    FIELDS(sing)

    void checkReferences() const;
};

extern const SingTables& SingData;

}  // namespace config
