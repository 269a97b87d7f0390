// What the role change screen works out without drawing: the portrait grid's cells in order, the rename interval and
// the label of a cost.
#pragma once

#include <string>
#include <vector>

#include "data/cfg/Records.h"
#include "data/proto/proto_120.h"

namespace game {

/// A cell of the portrait grid.
struct RoleHeadCell {
    int id = 0;
    int img = 0;  ///< The frame for the role's sex.
    bool isLock = false;
    bool isUse = false;  ///< The portrait that the role wears.
    bool operator==(const RoleHeadCell&) const = default;
};

/// The owned portraits by id, then the locked ones by id, each with its frame for `sex`; a portrait without a row, or
/// without a frame for that sex, is left out and named in the log.
std::vector<RoleHeadCell> roleHeadCells(const proto::U12035& answer, int64_t sex, int64_t icon);

/// How long must pass between two renames: seconds below half an hour, else hours.
std::string renameIntervalText(int seconds);

/// The cost item's name, or a stand-in with its id where the item table lacks it, then "*" and the count.
std::string costLabel(const config::ItemAmount& cost);

}  // namespace game
