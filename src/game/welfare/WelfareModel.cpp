#include "game/welfare/WelfareModel.h"

#include "engine/base/Log.h"

namespace game {

bool WelfareModel::isAllSevenSign() const {
    notBuilt("WelfareModel::isAllSevenSign");
    return false;
}

}  // namespace game
