/*
 * Runs the device queries against a fake device whose platform is switched between cases, and
 * compares the model, version and wifi answers together.
 */
#include <gmock/gmock.h>

#include "support/FakeDevice.h"
#include "util/DeviceEx.h"

namespace util {
namespace {

TEST(DeviceEx, PhonesAskTheirNativeSideAndOtherPlatformsAreNeverOnWifi) {
    using enum engine::Platform;
    support::FakeDevice device;
    device.nativeResults = {{"getSystemModel", "A"},  {"getDevice", "1"},        {"getDeviceName", "I"},
                            {"getUUID", "2"},         {"getSystemVersion", "9"}, {"getNetWorkStatus", "1"},
                            {"getNetWorkStates", "2"}};
    const std::tuple<engine::Platform, std::string, std::string, bool> cases[] = {
        {Android, "A_1", "android9", true},
        {Ios, "I_2", "9", false},
        {Windows, "windows_systemmodel_windows_deviceid", "windows_systemversion", false},
        {Linux, "getSystemModel_getDeviceId", "getSystemVersion", false},
    };
    for (const auto& expected : cases) {
        device.platform = std::get<engine::Platform>(expected);
        EXPECT_EQ(
            std::tuple(device.platform, DeviceEx::getSystemModel(), DeviceEx::getSystemVersion(), DeviceEx::isOnWifi()),
            expected);
    }
}

}  // namespace
}  // namespace util
