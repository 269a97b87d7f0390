// A call-time profiler of the game's logic. Functions worth weighing hold a probe, `PROFILE_SCOPE();`, which reports
// its entry and its return while the profiler runs and costs one test of a flag otherwise. At its stop the profiler
// appends a report to a file of the writable folder: the total time, then each probed function by the time it took.
#pragma once

#include <functional>
#include <map>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace util {

class ScriptProfiler {
public:
    struct Report {
        std::string title;
        int64_t callcount = 0;
        double totaltime = 0;
        double calltime = 0;  ///< The processor time at the pending entry; 0 for none.
    };
    struct SlowCall {
        double difTime = 0;
        std::string title;
    };

    static constexpr std::string_view kFilePrefix = "script_profile_";

    static ScriptProfiler& instance();
    /// The processor time of the whole program so far, in seconds.
    static double processorSeconds();

    /// Forgets what an earlier run gathered and starts taking calls.
    void start();
    /// Stops taking calls and appends the report; gives the file's path.
    std::string stop();
    /// Starts when `_isRunning` is set.
    void init();

    /// The hook's two ends: a function's name, its source's short name and the line where it is defined.
    void enter(std::string_view name, std::string_view source, int line);
    void leave(std::string_view name, std::string_view source, int line);

    /// "%-30s: %s: %s", with "anonymous", "C_FUNC" and 0 for what is missing.
    static std::string titleOf(std::string_view name, std::string_view source, int line);
    /// The report's lines as `stop` appends them, for a run of `total` seconds; `withSlowCalls` on Windows only.
    std::string reportText(double total, bool withSlowCalls) const;

    const std::vector<Report>& reports() const { return _REPORTS; }
    const std::vector<SlowCall>& delays() const { return _DELAYS; }

    /// Processor seconds of the whole program; tests put a clock of their own in its place.
    std::function<double()> clock;
    bool _isRunning = false;
    double _delayTime = 0.03;
    /// Whether slow calls are listed: on Windows only, as `start` finds.
    bool keepsSlowCalls = false;

    /// Read by every probe.
    static inline bool hooked = false;

private:
    ScriptProfiler();
    Report& reportFor(const std::string& title);

    std::vector<Report> _REPORTS;
    std::map<std::string, size_t, std::less<>> _REPORTS_BY_TITLE;
    std::vector<SlowCall> _DELAYS;
    double _STARTIME = 0;
    double _STOPTIME = 0;
};

/// The probe that `PROFILE_SCOPE` puts in a function.
class ProfileProbe {
public:
    explicit ProfileProbe(const std::source_location& where) {
        if (ScriptProfiler::hooked) begin(where);
    }
    ~ProfileProbe() {
        if (_where) end();
    }
    ProfileProbe(const ProfileProbe&) = delete;
    ProfileProbe& operator=(const ProfileProbe&) = delete;

private:
    void begin(const std::source_location& where);
    void end();

    const std::source_location* _where = nullptr;
    std::source_location _place;
};

}  // namespace util

#define PROFILE_SCOPE_JOIN2(a, b) a##b
#define PROFILE_SCOPE_JOIN(a, b) PROFILE_SCOPE_JOIN2(a, b)
/// Weighs the enclosing function while the profiler runs.
#define PROFILE_SCOPE()                                                     \
    const ::util::ProfileProbe PROFILE_SCOPE_JOIN(profileProbe, __LINE__) { \
        std::source_location::current()                                     \
    }
