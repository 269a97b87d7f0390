#include "game/servicemgr/DeviceToken.h"

namespace game {

void DeviceToken::fetch() {
    const auto sources = sys::Registry<DeviceTokenSource>::entries();
    if (!sources.empty()) sources.back()->fetch();
}

}  // namespace game
