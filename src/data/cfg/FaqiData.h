// The artefacts that hover beside a role.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct FaqiRow {
    int id = 0;
    int skin_id = 0;
    std::string name;
    std::string attr_desc;   ///< The attribute that it raises on the ladder, in words.
    int offx = 0, offy = 0;  ///< From a role's figure in a window.
    int scale = 0;           ///< There too; see `scaleFactor`.
    FIELDS(id, skin_id, name, attr_desc, offx, offy, scale)
};

struct FaqiTables {
    struct Owner {
        int id = 0;
        FIELDS(id)
    };

    Rows<int, FaqiRow> DATA2;  ///< By id, from 1 without gaps.
    Rows<int, Owner> DATA2_2;  ///< By skin id. Made from `DATA2`.
    FIELDS(DATA2, DATA2_2)

    /// Null for a skin that is no artefact's.
    const FaqiRow* findBySkin(int64_t skinId) const;
    void derive();
};

extern const FaqiTables& FaqiData;

}  // namespace config
