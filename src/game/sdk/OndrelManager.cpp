#include "game/sdk/OndrelManager.h"

#include "engine/base/Log.h"

namespace game {

void OndrelManager::dispose() {
    notBuilt("OndrelManager::dispose");
}

}  // namespace game
