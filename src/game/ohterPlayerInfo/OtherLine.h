// Another player's advancement line as its panel shows it: the server's record of the line joined with the line's
// tables. Its attributes are the step's, the feeding items' and the worn pieces', and nothing more: the player's own
// screen adds bonuses that another player's record does not carry.
#pragma once

#include <optional>

#include "data/proto/proto_173.h"
#include "game/exterior/ExteriorData.h"
#include "game/exterior/GrownLines.h"

namespace game {

struct OtherLine {
    GrownLine line;
    proto::U17303 record;
    const config::GrownStep* step = nullptr;  ///< The row of the record's step, which gives the attributes.
    int stage = 0;                            ///< The step whose look the record's skin is; it gives name and colour.
    const config::GrownStep* stageRow = nullptr;
    GrownAttrs attrs;  ///< By attribute number.

    /// None for a line or step that the tables lack.
    static std::optional<OtherLine> from(const proto::U17303& record);

    int64_t power() const;
    /// Of the growth and the qualification items, at the record's step.
    int czMax() const { return step->cz_num; }
    int zzMax() const { return step->zz_num; }
    /// The number of levels of the line's skill group that the skill heads; 0 for a skill that the line lacks.
    int topLevel(int skillId) const;
};

/// The step attributes, plus each qualification item's attributes times the items used, each growth item's likewise
/// and its per-mille share of the step's attributes but the damage bonus, plus the worn pieces' added attributes.
GrownAttrs otherLineAttrs(const GrownLine& line, const config::GrownStep& step, const proto::U17303& record);

/// An attribute's name as this panel spaces it, with a full-width colon: four characters stay, three take a blank
/// after the first two, two take three blanks between; any other length leaves the colon alone.
std::string otherAttrLabel(std::string_view name);

}  // namespace game
