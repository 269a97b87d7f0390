// The magic artefacts: what each is, and what each step and star of it gives, costs and asks.
#pragma once

#include <string>

#include "data/cfg/Records.h"

namespace config {

/// One star of one step of an artefact, by "id_step_star": "1_1_0". Every step has a star-0 row.
struct FaqiStar {
    int id = 0;
    int step = 0;
    int star = 0;
    int exp = 0;  ///< What fills this row's bar.
    Attrs attr;   ///< The artefact's attributes at this step and star.
    Losses loss;  ///< The first entry is the cost of one feed; the artefact's final row has none.
    /// In the first row only: "lev" asks for the role level `target_value`; "ladder" for `target` ladder wins, or
    /// with `target` 0 for `target_value` ladder matches.
    Conditions condition;
    std::string cond_desc;  ///< The condition in words; the first row only.
    std::string step_desc;  ///< Rich text: the step's ladder bonus; star-0 rows only.
    FIELDS(id, step, star, exp, attr, loss, condition, cond_desc, step_desc)

    /// The cost of one feed; null on the final row.
    const ItemAmount* feedCost() const { return loss.empty() ? nullptr : &loss.front(); }
};

struct FaqiRow {
    int id = 0;
    int skin_id = 0;
    std::string name;
    std::string attr_desc;   ///< The attribute that it raises on the ladder, in words.
    int offx = 0, offy = 0;  ///< From a role's figure in a window.
    int scale = 0;           ///< There too; see `scaleFactor`.
    FIELDS(id, skin_id, name, attr_desc, offx, offy, scale)
};

/// The ladder bonus of one step of an artefact, by "id_step": "1_1".
struct FaqiStepBuff {
    struct Buff {
        int id = 0;
        int lev = 0;
        FIELDS(id, lev)
    };

    Buff buff;
    FIELDS(buff)
};

struct FaqiTables {
    struct Owner {
        int id = 0;
        FIELDS(id)
    };

    Rows<std::string, FaqiStar> DATA1;
    Rows<int, FaqiRow> DATA2;  ///< By id, from 1 without gaps.
    Rows<int, Owner> DATA2_2;  ///< By skin id. Made from `DATA2`.
    Rows<std::string, FaqiStepBuff> DATA3;
    FIELDS(DATA1, DATA2, DATA2_2, DATA3)

    static std::string starKey(int64_t id, int64_t step, int64_t star);
    static std::string stepKey(int64_t id, int64_t step);

    /// Null for a star that the table lacks.
    const FaqiStar* findStar(int64_t id, int64_t step, int64_t star) const {
        return DATA1.find(starKey(id, step, star));
    }
    /// Null for a step that the table lacks.
    const FaqiStepBuff* findStep(int64_t id, int64_t step) const { return DATA3.find(stepKey(id, step)); }
    /// Null for a skin that is no artefact's.
    const FaqiRow* findBySkin(int64_t skinId) const;
    void derive();
    void checkReferences() const;
};

extern const FaqiTables& FaqiData;

}  // namespace config
