/*
 * Keeps one process-wide map of kinds by type and looks them up.
 */
#include "devserver/features/DungeonKind.h"

namespace devserver {

std::map<int, DungeonKind>& DungeonKinds::kinds() {
    // Built on first call, so static initialisers elsewhere can use it in any order.
    static std::map<int, DungeonKind> all;
    return all;
}

const DungeonKind* DungeonKinds::find(int type) {
    const auto found = kinds().find(type);
    return found == kinds().end() ? nullptr : &found->second;
}

}  // namespace devserver
