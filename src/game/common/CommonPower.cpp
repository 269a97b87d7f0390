#include "game/common/CommonPower.h"

#include "engine/base/Log.h"

namespace game {

void CommonPower::setNum(int64_t, const Options&) {
    notBuilt("CommonPower::setNum");
}

}  // namespace game
