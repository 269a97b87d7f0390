/*
 * Passes the report to the newest registration, and to no older one.
 */
#include "game/scene/RoleKit.h"

namespace game {

void RoleKit::loginRoleInfo() {
    const auto kits = sys::Registry<RoleKitCalls>::entries();
    if (!kits.empty() && kits.back()->loginRoleInfo) kits.back()->loginRoleInfo();
}

}  // namespace game
