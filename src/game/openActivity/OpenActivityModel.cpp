#include "game/openActivity/OpenActivityModel.h"

#include "engine/base/Log.h"

namespace game {

bool OpenActivityModel::getActOpenState(int) const {
    notBuilt("OpenActivityModel::getActOpenState");
    return false;
}

}  // namespace game
