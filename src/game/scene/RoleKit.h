// What the scene tells the phone's kits: the report of the role that has entered the game. The channel's kit stands
// above the scene, and answers from its own source:
//
//     const RoleKitRegistration kRoleKitFromSdk([] { SDKManager::instance->loginRoleInfo(); });
//
// While nothing answers, the report goes nowhere. A registration counts for as long as it lives.
#pragma once

#include "sys/Registry.h"

namespace game {

struct RoleKitCalls {
    /// Reports the role that has entered the game.
    void (*loginRoleInfo)() = nullptr;
};

struct RoleKitRegistration : sys::Registration<RoleKitCalls> {
    using Report = void (*)();

    explicit RoleKitRegistration(Report loginRoleInfo) : Registration(RoleKitCalls{loginRoleInfo}) {}
};

namespace RoleKit {

/// Does nothing while nothing answers; the newest registration answers.
void loginRoleInfo();

}  // namespace RoleKit
}  // namespace game
