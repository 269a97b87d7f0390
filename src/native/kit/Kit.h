// The way to the phone's native side and the distribution channel's kit behind it. A method is called by its class
// and name with nothing, one text or one dictionary; a few methods answer at once, the others answer later through
// the named `Callbacks`.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Singleton.h"
#include "engine/platform/Device.h"

namespace native {

using KitDict = engine::NativeDict;
using KitArg = engine::NativeArgument;

/// The value of `key` in a dictionary argument; none when the argument is no dictionary or lacks the key.
std::optional<std::string> findInDict(const KitArg& arg, std::string_view key);

class Kit : public engine::Singleton<Kit> {
public:
    virtual ~Kit() = default;

    /// The method's immediate answer; none when it has none or the platform lacks the method.
    virtual std::optional<std::string> call(std::string_view className, std::string_view method,
                                            const KitArg& arg = {}) = 0;
};

/// The kit of the device itself: hands every call to `engine::Device`, which has none on a desktop.
class DeviceKit final : public Kit {
public:
    std::optional<std::string> call(std::string_view className, std::string_view method,
                                    const KitArg& arg = {}) override;
};

}  // namespace native
