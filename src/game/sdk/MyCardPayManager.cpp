#include "game/sdk/MyCardPayManager.h"

#include "engine/base/Log.h"

namespace game {

void MyCardPayManager::dispose() {
    notBuilt("MyCardPayManager::dispose");
}

}  // namespace game
