// Where the role's login finds the phone's push-notification token. The channel's kit stands above the web service, so
// it answers from its own source:
//
//     const DeviceTokenRegistration kDeviceTokenFromKit(&fetchToken);
//
// A registration counts for as long as it lives.
#pragma once

#include "sys/Registry.h"

namespace game {

struct DeviceTokenSource {
    /// Puts the token into `accountInfo`, where the device has one.
    void (*fetch)() = nullptr;
};

struct DeviceTokenRegistration : sys::Registration<DeviceTokenSource> {
    using Fetch = void (*)();

    explicit DeviceTokenRegistration(Fetch fetch) : Registration(DeviceTokenSource{fetch}) {}
};

namespace DeviceToken {

/// Does nothing while nothing answers; the newest registration answers.
void fetch();

}  // namespace DeviceToken
}  // namespace game
