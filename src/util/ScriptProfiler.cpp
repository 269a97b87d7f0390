/*
 * Adds up the processor time of each probed function and writes it out as a sorted text. A
 * `ProfileProbe` calls `enter` when its function begins and `leave` when it returns, and both find
 * the same entry only because they build the same title from name, source and line. `start`
 * empties the tables and raises `hooked`, the flag that probes test; `stop` lowers it and appends
 * the report to a file.
 */
#include "util/ScriptProfiler.h"

#include <algorithm>
#include <ctime>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/platform/Device.h"

namespace util {
namespace {

constexpr int kTitleWidth = 30;
constexpr double kPercent = 100;

// "src/ui/Hud.cpp" gives "Hud.cpp"; a path without a slash is kept whole.
std::string_view shortName(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool onWindows() {
    return engine::Device::instance && engine::Device::instance->getPlatform() == engine::Platform::Windows;
}

}  // namespace

// Time spent asleep or waiting does not advance this clock, so a function that blocks looks cheap
// here.
double ScriptProfiler::processorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

ScriptProfiler::ScriptProfiler() : clock(processorSeconds) {}

ScriptProfiler& ScriptProfiler::instance() {
    static ScriptProfiler profiler;
    return profiler;
}

// The name is padded to `kTitleWidth` but not cut: "draw" gets 26 spaces before its colon, and a
// longer name pushes the rest to the right.
std::string ScriptProfiler::titleOf(std::string_view name, std::string_view source, int line) {
    return fmt::format("{:<{}}: {}: {}", name.empty() ? "anonymous" : name, kTitleWidth,
                       source.empty() ? "C_FUNC" : source, line);
}

// The map holds indexes because `_REPORTS` may move its elements as it grows. For the same reason
// the returned reference is good only until the next new title. The index is taken before the
// append, when the size is still the new element's place.
ScriptProfiler::Report& ScriptProfiler::reportFor(const std::string& title) {
    const auto found = _REPORTS_BY_TITLE.find(title);
    if (found != _REPORTS_BY_TITLE.end()) return _REPORTS[found->second];
    _REPORTS_BY_TITLE.emplace(title, _REPORTS.size());
    return _REPORTS.emplace_back(Report{.title = title});
}

void ScriptProfiler::start() {
    // Both tables are emptied together, since an index left in the map would point past the end of
    // `_REPORTS`.
    _REPORTS.clear();
    _REPORTS_BY_TITLE.clear();
    _DELAYS.clear();
    _STARTIME = clock();
    keepsSlowCalls = onWindows();
    hooked = true;
}

void ScriptProfiler::init() {
    if (_isRunning) start();
}

void ScriptProfiler::enter(std::string_view name, std::string_view source, int line) {
    Report& report = reportFor(titleOf(name, source, line));
    // A nested call of the same function overwrites the time of the outer one. Entered at 1 and
    // again at 2, with returns at 3 and 5, it counts two calls but only 1 second.
    report.calltime = clock();
    ++report.callcount;
}

void ScriptProfiler::leave(std::string_view name, std::string_view source, int line) {
    // The clock is read before the title is built and looked up, so that work is not charged to
    // the function.
    const double now = clock();
    Report& report = reportFor(titleOf(name, source, line));
    // One pending entry a function: a nested call of the same function has taken it, and the outer return adds none.
    if (report.calltime <= 0) return;
    const double spent = now - report.calltime;
    // The limit itself counts as slow: with `_delayTime` at 0.03, a call of 0.03 seconds is
    // listed.
    if (keepsSlowCalls && spent >= _delayTime) _DELAYS.push_back({spent, report.title});
    report.totaltime += spent;
    report.calltime = 0;
}

std::string ScriptProfiler::reportText(double total, bool withSlowCalls) const {
    std::string text;
    if (withSlowCalls && !_DELAYS.empty()) {
        text += fmt::format("==============执行时间大于============={}的函数\r\n", _delayTime);
        std::vector<SlowCall> slow = _DELAYS;
        std::ranges::stable_sort(slow, std::ranges::greater{}, &SlowCall::difTime);
        for (size_t i = 0; i < slow.size(); ++i) {
            text += fmt::format("{:3d}, {:6.3f}, {} :\r\n", i + 1, slow[i].difTime, slow[i].title);
        }
    }
    text += "\r\n===========================\r\n";
    text += fmt::format("totaltime:{}\r\n", total);
    // A copy is sorted, since the indexes in `_REPORTS_BY_TITLE` rely on the order of the
    // original.
    std::vector<Report> sorted = _REPORTS;
    std::ranges::stable_sort(sorted, std::ranges::greater{}, &Report::totaltime);
    for (const Report& report : sorted) {
        // 0.5 of 2 seconds is 25%. A function's time includes the probed functions that it calls,
        // so the shares may add up to more than 100%.
        const double share = total > 0 ? report.totaltime / total * kPercent : 0;
        // A function that was already running at the start has time but no counted call: its mean is 0.
        const double mean = report.callcount > 0 ? report.totaltime / static_cast<double>(report.callcount) : 0;
        text += fmt::format("{:6.3f}, {:6.2f}%, {:7d}, {:6.3f}, {}\r\n", report.totaltime, share, report.callcount,
                            mean, report.title);
    }
    return text;
}

std::string ScriptProfiler::stop() {
    _STOPTIME = clock();
    hooked = false;
    const double total = _STOPTIME - _STARTIME;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The name is exact to the second, so two stops within one second append to the same file.
    const auto path =
        engine::Files::instance->getWritablePath() / fmt::format("{}{:%Y%m%d%H%M%S}.txt", kFilePrefix, local);
    engine::logInfo("{}", path.string());
    engine::logInfo("slow calls: {}", _DELAYS.size());
    try {
        engine::appendToFile(path, reportText(total, keepsSlowCalls));
    } catch (const std::exception& error) {
        // A failed write is only logged, and the path is returned all the same.
        engine::logWarning("no call-time report written: {}", error.what());
    }
    return path.string();
}

void ProfileProbe::begin(const std::source_location& where) {
    // The location is copied and `_where` points at the probe's own copy; a copied probe would
    // point into another one. `_where` stays null in a probe made while the profiler was off, so
    // its destructor reports nothing even if the profiler has started since.
    _place = where;
    _where = &_place;
    ScriptProfiler::instance().enter(where.function_name(), shortName(where.file_name()),
                                     static_cast<int>(where.line()));
}

void ProfileProbe::end() {
    // The profiler may have stopped while the function ran; its return then counts nothing.
    if (!ScriptProfiler::hooked) return;
    ScriptProfiler::instance().leave(_place.function_name(), shortName(_place.file_name()),
                                     static_cast<int>(_place.line()));
}

}  // namespace util
