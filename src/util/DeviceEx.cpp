#include "util/DeviceEx.h"

#include "engine/base/Strings.h"
#include "engine/platform/Device.h"

namespace util::DeviceEx {

using engine::Device;
using engine::Platform;

namespace {

constexpr double kWifi = 1;

struct Source {
    const char* androidMethod;
    const char* iosMethod;
    const char* onWindows;
    const char* elsewhere;  ///< Also when a phone does not answer.
};

std::string read(const Source& source) {
    Device& device = *Device::instance;
    switch (device.getPlatform()) {
        case Platform::Android:
            return device.callNative({Device::kMainActivity, source.androidMethod}).value_or(source.elsewhere);
        case Platform::Ios: return device.callNative({"Device", source.iosMethod}).value_or(source.elsewhere);
        case Platform::Windows: return source.onWindows;
        default: return source.elsewhere;
    }
}

}  // namespace

std::string getDeviceId() {
    return read({"getDevice", "getUUID", "windows_deviceid", "getDeviceId"});
}

std::string getSystemVersion() {
    const std::string version =
        read({"getSystemVersion", "getSystemVersion", "windows_systemversion", "getSystemVersion"});
    return Device::instance->getPlatform() == Platform::Android ? "android" + version : version;
}

std::string getSystemName() {
    return read({"getSystemModel", "getDeviceName", "windows_systemmodel", "getSystemModel"});
}

std::string getSystemModel() {
    return getSystemName() + "_" + getDeviceId();
}

std::string getMacAddr() {
    return read({"getMacAddr", "getMacAddress", "windows_mac", "getMacAddr"});
}

std::string getNetWorkStatus() {
    return read({"getNetWorkStatus", "getNetWorkStates", "windowsnetwork", "getNetWorkStatus"});
}

bool isOnWifi() {
    return engine::parseNumber<double>(getNetWorkStatus()) == kWifi;
}

std::optional<int> getBatteryLevel() {
    const auto level = engine::parseNumber<int>(read({"getBatteryLevel", "getBatteryLevel", "", ""}));
    return level >= 0 ? level : std::nullopt;
}

}  // namespace util::DeviceEx
