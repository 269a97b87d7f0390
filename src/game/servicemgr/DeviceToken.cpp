#include "game/servicemgr/DeviceToken.h"

namespace game {

void DeviceToken::fetch() {
    const DeviceTokenSource* const source = sys::Registry<DeviceTokenSource>::newest();
    if (source) source->fetch();
}

}  // namespace game
