#include "game/exterior/ExteriorCtrl.h"

#include "engine/base/Log.h"

namespace game {

const GrownInfo* ExteriorCtrl::getGrownInfo(int) const {
    notBuilt("ExteriorCtrl::getGrownInfo");
    return nullptr;
}

bool ExteriorCtrl::hasReached(const config::Condition& grownStep) const {
    const GrownInfo* info = getGrownInfo(grownStep.target);
    return info && info->step >= grownStep.target_value;
}

int ExteriorCtrl::getSkin(int, int) const {
    notBuilt("ExteriorCtrl::getSkin");
    return 0;
}

}  // namespace game
