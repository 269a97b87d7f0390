/*
 * Looks up keys in dictionary arguments, and passes each kit call on to the engine's device
 * unchanged.
 */
#include "native/kit/Kit.h"

#include "engine/platform/Device.h"

namespace native {

std::optional<std::string> findInDict(const KitArg& arg, std::string_view key) {
    const auto* dict = std::get_if<KitDict>(&arg);
    if (!dict) return std::nullopt;
    for (const auto& [name, value] : *dict) {
        // The first entry with the name wins.
        if (name == key) return value;
    }
    return std::nullopt;
}

std::optional<std::string> DeviceKit::call(std::string_view className, std::string_view method, const KitArg& arg) {
    return engine::Device::instance->callNative({className, method, arg});
}

}  // namespace native
