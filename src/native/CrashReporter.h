// Keeps the newest error reports as files that a player can send in.
#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "engine/base/Error.h"

namespace native {

class CrashReporter {
public:
    static constexpr size_t kMaxReports = 20;
    static constexpr size_t kMaxReportBytes = 64 << 10;

    explicit CrashReporter(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// An error tends to repeat every frame, so a run writes each one once and keeps its first `kMaxReports`, which
    /// hold the cause. A failure to write is only logged.
    void report(const engine::ErrorReport& error);

private:
    void removeOldest() const;

    std::filesystem::path _folder;
    std::set<std::string> _reported;
};

}  // namespace native
