// The file of errors that a debug build keeps beside the error reports. It is bounded like them: each entry is cut to
// the size of a report, and a file that would grow past its limit is set aside as the one before, which it replaces.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace native {

class DebugLog {
public:
    static constexpr uintmax_t kMaxBytes = 1 << 20;

    explicit DebugLog(std::filesystem::path file, uintmax_t maxBytes = kMaxBytes);

    /// Adds `entry` at the end. A failure to write is not reported.
    void append(std::string_view entry) const;

    const std::filesystem::path& previousFile() const { return _previous; }

private:
    std::filesystem::path _file, _previous;
    uintmax_t _maxBytes;
};

}  // namespace native
