/*
 * Writes each distinct error of a run to a file of its own and then trims the folder to the newest
 * reports, those of earlier runs included.
 */
#include "native/CrashReporter.h"

#include <fmt/chrono.h>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/io/Encoding.h"
#include "engine/io/Files.h"

namespace native {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrefix = "error-";

}  // namespace

void CrashReporter::report(const engine::ErrorReport& error) {
    const std::string text = (error.message + "\n\n" + error.traceback).substr(0, kMaxReportBytes);
    // The hash is noted before the write, so a report that could not be saved is not tried again.
    if (_reported.size() >= kMaxReports || !_reported.insert(engine::md5(text)).second) return;

    // Names sort by age.
    const std::tm now = fmt::gmtime(static_cast<std::time_t>(engine::Clock::instance->wallSeconds()));
    // The count already includes this error: the first report of a run ends in "-01.txt", and two
    // in the same second keep different names.
    const std::string name = fmt::format("{}{:%Y%m%d-%H%M%S}-{:02}.txt", kPrefix, now, _reported.size());
    try {
        engine::writeFileAtomically(_folder / name, text);
        removeOldest();
    } catch (const std::runtime_error& failure) {
        engine::logWarning("the error report was not saved: {}", failure.what());
    }
}

void CrashReporter::removeOldest() const {
    // The set is sorted by name, so its first element is the oldest.
    std::set<fs::path> reports;
    for (const auto& entry : fs::directory_iterator(_folder)) {
        if (entry.path().filename().native().starts_with(kPrefix)) reports.insert(entry.path());
    }
    while (reports.size() > kMaxReports) fs::remove(reports.extract(reports.begin()).value());
}

}  // namespace native
