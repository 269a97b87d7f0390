// What the welfare model keeps and hands to the hall's pages.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/cfg/Records.h"
#include "data/proto/proto_301.h"

namespace game {

/// The reward lines of the welfare messages.
namespace WelfareLine {
inline constexpr int kLevel = 1;
inline constexpr int kOnline = 2;
inline constexpr int kDaySign = 3;
inline constexpr int kAddSign = 4;
inline constexpr int kPaySign = 5;  ///< The paid second claim of today's sign-in; never asked for.
inline constexpr int kSevenDays = 7;
}  // namespace WelfareLine

/// The tabs of the welfare hall, by number.
namespace WelfareTab {
inline constexpr int kLevel = 1;
inline constexpr int kOnline = 2;
inline constexpr int kActivation = 3;
inline constexpr int kSign = 4;
inline constexpr int kResourceFind = 5;
inline constexpr int kFanKui = 6;
inline constexpr int kFanHuan = 7;
inline constexpr int kAssess = 8;
inline constexpr int kFb = 9;
inline constexpr int kFbShare = 10;
}  // namespace WelfareTab

/// A level or online reward.
struct WelfareRow {
    enum State { kClaimable = 0, kLocked = 1, kClaimed = 2 };

    int id = 0;        ///< The table row, counting from 1: what is claimed and reported as claimed.
    int condi = 0;     ///< A role level, or minutes online today.
    std::string name;  ///< The condition as shown.
    int state = kLocked;
    config::Gains gain;
};
using WelfareRows = std::vector<WelfareRow>;

/// Daily sign-in states (`condition` of line 3).
namespace SignState {
inline constexpr uint32_t kNotSigned = 0;
inline constexpr uint32_t kNotSignedPay = 1;  ///< Not signed; the payment condition is met.
inline constexpr uint32_t kSigned = 2;
inline constexpr uint32_t kSignedPay = 3;   ///< Signed; the second claim is open.
inline constexpr uint32_t kSignedPaid = 4;  ///< Signed and the second claim taken.
}  // namespace SignState

/// Everything the model knows of the lines, as the hall and its pages read it. A line is empty until its first report.
struct WelfareData {
    std::optional<WelfareRows> lev;
    std::optional<WelfareRows> online;
    int64_t time = 0;                      ///< Seconds online today.
    std::optional<proto::U30102> daySign;  ///< Line 3 as reported.
    std::optional<proto::U30102> addSign;  ///< Line 4 as reported.
    std::optional<proto::U30102> seven;    ///< Line 7 as reported.
};

}  // namespace game
