#include "engine/base/Log.h"

#include <array>
#include <atomic>
#include <set>
#include <string>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "engine/base/Strings.h"

namespace engine {
namespace {

/// Names can come from the server, so the memory of them is bounded.
constexpr size_t kMaxRememberedNames = 4096;

std::atomic<LogLevel> logLevel = LogLevel::Info;
std::set<std::string> reportedMissing;
std::function<void(std::string_view, std::string_view)> missingHook;

spdlog::logger& console() {
    static spdlog::logger logger = [] {
        spdlog::logger made("quillet", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made.set_pattern("%T.%e %^%L%$ %v");
        made.set_level(spdlog::level::debug);
        return made;
    }();
    return logger;
}

}  // namespace

LogLevel setLogLevel(LogLevel level) {
    return logLevel.exchange(level);
}

void writeLog(LogLevel level, fmt::string_view format, fmt::format_args args) {
    static constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                        spdlog::level::err};
    // Many lines carry what a server or a file said.
    if (level >= logLevel) {
        console().log(kLevels.at(static_cast<size_t>(level)), escapeControls(fmt::vformat(format, args)));
    }
}

void reportMissing(std::string_view kind, std::string_view name) {
    if (reportedMissing.size() >= kMaxRememberedNames) reportedMissing.clear();
    const auto [entry, isNew] = reportedMissing.insert(fmt::format("{} {}", kind, name));
    if (!isNew) return;
    logWarning("missing {}", *entry);
    if (missingHook) missingHook(kind, name);
}

void setMissingHook(std::function<void(std::string_view, std::string_view)> hook) {
    missingHook = std::move(hook);
    reportedMissing.clear();
}

}  // namespace engine
