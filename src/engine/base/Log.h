// Diagnostics on the console, and the two reports that are made once: missing content and features not built yet.
#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error, Off };

/// Returns the level that it replaces.
LogLevel setLogLevel(LogLevel level);
void writeLog(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Error, format, fmt::make_format_args(args...));
}

/// Says, once for each name, that a piece of content (`kind`: "sheet", "frame", "text", "sound"...) is absent or
/// corrupt. The caller carries on without it. Main thread only.
void reportMissing(std::string_view kind, std::string_view name);

/// Lets tests see what `reportMissing` logs. Installing a hook also forgets what has been reported.
void setMissingHook(std::function<void(std::string_view kind, std::string_view name)> hook);

}  // namespace engine
