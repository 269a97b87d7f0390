// Start-up options and the store-review switch.
#pragma once

#include "engine/base/Singleton.h"

namespace sys {

class ConfigManager : public engine::Singleton<ConfigManager> {
public:
    ConfigManager() = default;

    void start();
    bool isAppleStoreChecking() const { return true; }
    /// Tells the native layer that store-review time is on; only one platform has it.
    void specailForAppleStore() const;
};

}  // namespace sys
