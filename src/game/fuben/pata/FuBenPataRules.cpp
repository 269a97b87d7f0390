/*
 * Works out the lobby's pages from the floor table and the climb that the controller holds.
 */
#include "game/fuben/pata/FuBenPataRules.h"

#include <algorithm>

#include "data/cfg/DungeonTowerData.h"
#include "game/fuben/pata/FuBenPataCtrl.h"

namespace game::pata {

proto::U13517 towerRecord() {
    const proto::U13517* held = FuBenPataCtrl::instance->towerData();
    return held ? *held : proto::U13517{};
}

int pageCount() {
    return static_cast<int>(config::DungeonTowerData.DATA1.size()) / kFloorsAPage;
}

// Three floors climbed give page 1, where floor 4 stands; four give page 2. With no full page the
// answer is still 1.
int pageOfNextFloor(int cell) {
    return std::clamp(std::max(cell, 0) / kFloorsAPage + 1, 1, std::max(pageCount(), 1));
}

}  // namespace game::pata
