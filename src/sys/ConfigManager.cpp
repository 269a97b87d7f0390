/*
 * Writes the version-code entry in the user defaults at start-up, and raises the native
 * store-review flag when the switch is on and the platform is iOS.
 */
#include "sys/ConfigManager.h"

#include "engine/io/UserDefault.h"
#include "engine/platform/Device.h"
#include "native/Bridge.h"

namespace sys {

void ConfigManager::start() {
    engine::UserDefault::instance->setStringForKey("current-version-code", "");
}

void ConfigManager::specailForAppleStore() const {
    if (isAppleStoreChecking() && engine::Device::instance->getPlatform() == engine::Platform::Ios) {
        native::Bridge::instance->setIsAppleCkTime(true);
    }
}

}  // namespace sys
