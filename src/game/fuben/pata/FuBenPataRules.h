// What the tower's lobby works out from the tower's floors and the climb that the server reports: its pages of four
// floors, and the page of the floor to fight next.
#pragma once

#include "data/proto/proto_135.h"

namespace game::pata {

inline constexpr int kFloorsAPage = 4;

/// The climb as the server last told it; a fresh one before it has.
proto::U13517 towerRecord();
/// The floors of an incomplete last group of four are never shown.
int pageCount();
/// The page of the floor to fight next (`cell` + 1), held to the pages there are.
int pageOfNextFloor(int cell);
/// The first floor of a page.
inline int firstFloorOf(int page) {
    return kFloorsAPage * (page - 1) + 1;
}

}  // namespace game::pata
