#include "game/fuben/FuBenKind.h"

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

}  // namespace game
