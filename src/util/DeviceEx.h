// The texts that identify the device in reports and logins, and its kind of network. A phone's native side supplies
// them; elsewhere fixed texts stand in.
#pragma once

#include <optional>
#include <string>

namespace util::DeviceEx {

std::string getDeviceId();
std::string getSystemVersion();
std::string getSystemName();
/// The system name and the device id as one text.
std::string getSystemModel();
std::string getMacAddr();

/// A number on a phone, and a placeholder that is no number elsewhere.
std::string getNetWorkStatus();
bool isOnWifi();
/// In percent; none where the device does not tell.
std::optional<int> getBatteryLevel();

}  // namespace util::DeviceEx
