// The console's client commands: they change only what this client shows and how it debugs, and send nothing. A
// command's line is what the console's input held; each reads the numbers it needs from it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game::GMClientCommands {

/// A client command's entry begins with this before its key.
inline constexpr std::string_view kClientPrefix = "C-";
/// The console's own entries, listed after the client commands.
inline constexpr std::string_view kProfilerCommand = "开关性能分析";
inline constexpr std::string_view kRelogin = "relogin";
inline constexpr std::string_view kSettingsGroup = "游戏设置";
/// What the result area shows after a client command.
inline constexpr std::string_view kDone = "执行成功";
/// In place of `kDone` when the line lacks the numbers that the command needs; nothing has changed.
inline constexpr std::string_view kNumbersMissing = "缺少数字参数，未作修改";

/// The first run of decimal digits; none without one, or when it is too long for a whole number.
std::optional<int> firstNumber(std::string_view line);
/// Three runs of digits separated by single blanks, at the first place where three stand so.
std::optional<std::array<int, 3>> threeNumbers(std::string_view line);
/// The line without its first 15 bytes: "C-", a key of four Chinese characters and a blank.
std::string_view tail(std::string_view line);

/// "name:id" lines of every item whose name holds `fragment`, or "没有找到相应物品ID".
std::string findItems(std::string_view fragment);
/// The retention report's notice: how many recorded objects still live.
std::string retentionReport();

/// Runs the client command `key` (its entry's name without "C-") on `line`; gives the text that the result area
/// shows. A key that is not a command only gives `kDone`.
std::string runClientCmd(std::string_view key, std::string_view line);

}  // namespace game::GMClientCommands
