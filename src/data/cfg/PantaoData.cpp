/*
 * Declares the peach garden's tables, checks the monsters and maps that they name, and looks
 * identities up by id or betting turn and their names by weekday.
 */
#include "data/cfg/PantaoData.h"

#include <algorithm>

#include "data/cfg/MapData.h"
#include "data/cfg/MonData.h"
#include "data/table/Table.h"

namespace config {

const PantaoTables& PantaoData = declareTable<PantaoTables>("PantaoData");

const std::string* PantaoIdentityRow::nameOn(int weekday) const {
    switch (weekday) {
        case 1: return &desc1;
        case 2: return &desc2;
        case 3: return &desc3;
        case 4: return &desc4;
        case 5: return &desc5;
        case 6: return &desc6;
        case 7: return &desc7;
        default: return nullptr;
    }
}

void PantaoPlatformPoint::checkReferences() const {
    refer("mon_id", MonData.monster, mon_id);
}

void PantaoMapPoint::checkReferences() const {
    refer("map_id", MapData.scene, map_id);
}

const PantaoIdentityRow* PantaoTables::findIdentity(int id) const {
    // A linear search, so the first row wins if an id occurs twice. The result points into
    // `identity` and lasts only as long as that vector is unchanged.
    const auto row = std::ranges::find(identity, id, &PantaoIdentityRow::id);
    return row == identity.end() ? nullptr : &*row;
}

std::vector<const PantaoIdentityRow*> PantaoTables::identitiesOf(int turn) const {
    std::vector<const PantaoIdentityRow*> rows;
    for (const PantaoIdentityRow& row : identity) {
        // The cap keeps the first two matches: rows A, B and C of one turn give A and B.
        if (row.turn == turn && rows.size() < 2) rows.push_back(&row);
    }
    return rows;
}

}  // namespace config
