#include "game/equip/EquipSuitTips.h"

#include "engine/base/Log.h"

namespace game {

void EquipSuitTips::show(LayoutOwner&, int) {
    notBuilt("EquipSuitTips::show");
}

}  // namespace game
