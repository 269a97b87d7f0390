/*
 * Answers lookups from two registries, the kinds by dungeon type and the lobbies by tab; a
 * dungeon's id is first turned into its type through its table row.
 */
#include "game/fuben/FuBenKind.h"

#include <algorithm>

#include "data/cfg/DungeonData.h"
#include "game/fuben/FuBenMainCtrl.h"

namespace game {

const FuBenKind* FuBenKind::find(int dungeonType) {
    return sys::Registry<FuBenKind>::find(dungeonType);
}

const FuBenKind* FuBenKind::ofDungeon(int dungeonId) {
    const config::DungeonRow* row = FuBenMainCtrl::instance->getBaseDataById(dungeonId);
    return row ? find(row->type) : nullptr;
}

const FuBenLobby* FuBenLobby::find(std::string_view tab) {
    return sys::Registry<FuBenLobby>::find(tab);
}

std::vector<const FuBenLobby*> FuBenLobby::inOrder() {
    const auto live = sys::Registry<FuBenLobby>::entries();
    std::vector<const FuBenLobby*> lobbies(live.begin(), live.end());
    // Stable, so lobbies with the same order keep the sequence in which the registry lists them.
    std::ranges::stable_sort(lobbies, {}, &FuBenLobby::order);
    return lobbies;
}

}  // namespace game
