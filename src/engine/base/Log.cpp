#include "engine/base/Log.h"

#include <array>
#include <atomic>
#include <set>
#include <string>

#include <fmt/args.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "engine/base/LogValues.h"
#include "engine/base/Strings.h"

namespace engine {
namespace {

/// A value of a type with a formatter of its own, which is escaped once it is written.
struct LoggedCustomValue {
    fmt::basic_format_arg<fmt::format_context>::handle value;
};

}  // namespace
}  // namespace engine

template <>
struct fmt::formatter<engine::LoggedCustomValue> {
    // What the braces hold after the colon, which the value's own formatter reads when the value is written.
    fmt::string_view formatSpec;

    constexpr auto parse(fmt::format_parse_context& context) {
        auto end = context.begin();
        while (end != context.end() && *end != '}') ++end;
        formatSpec = {context.begin(), static_cast<size_t>(end - context.begin())};
        return end;
    }

    auto format(const engine::LoggedCustomValue& logged, fmt::format_context& context) const {
        fmt::memory_buffer written;
        fmt::format_context into(fmt::appender(written), context.args(), context.locale());
        fmt::format_parse_context formatSpecContext(formatSpec);
        logged.value.format(formatSpecContext, into);
        const std::string escaped = engine::escapeLogValue({written.data(), written.size()});
        return std::copy(escaped.begin(), escaped.end(), context.out());
    }
};

namespace engine {
namespace {

/// The arguments again, each text escaped: the line breaks of the format are the log's, those of a value are not.
class LoggedValues {
public:
    explicit LoggedValues(fmt::format_args args) {
        for (int i = 0; const auto arg = args.get(i); ++i) fmt::visit_format_arg(*this, arg);
    }
    operator fmt::format_args() const { return _values; }

    void operator()(fmt::monostate) {}
    void operator()(const char* text) { _values.push_back(escapeLogValue(text)); }
    void operator()(fmt::string_view text) { _values.push_back(escapeLogValue({text.data(), text.size()})); }
    void operator()(char letter) { _values.push_back(escapeLogValue({&letter, 1})); }
    void operator()(fmt::basic_format_arg<fmt::format_context>::handle value) {
        _values.push_back(LoggedCustomValue{value});
    }
    template <class T>
    void operator()(T number) {
        _values.push_back(number);
    }

private:
    fmt::dynamic_format_arg_store<fmt::format_context> _values;
};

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

std::string escapeLogValue(std::string_view text) {
    return replaceAll(replaceAll(escapeControls(text), "\n", "\\x0a"), "\t", "\\x09");
}

void writeLog(LogLevel level, fmt::string_view format, fmt::format_args args) {
    static constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                        spdlog::level::err};
    // Many lines carry what a server or a file said.
    if (level >= logLevel) {
        console().log(kLevels.at(static_cast<size_t>(level)), escapeControls(fmt::vformat(format, LoggedValues(args))));
    }
}

void logErrorWithTraceback(std::string_view message, std::string_view traceback) {
    if (LogLevel::Error < logLevel) return;
    console().log(spdlog::level::err, fmt::format("{}\n{}", escapeLogValue(message), escapeControls(traceback)));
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
