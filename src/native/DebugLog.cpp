/*
 * Appends entries to one file and moves it aside when the next entry would not fit.
 */
#include "native/DebugLog.h"

#include <algorithm>
#include <fstream>

#include "native/CrashReporter.h"

namespace native {

namespace fs = std::filesystem;

DebugLog::DebugLog(fs::path file, uintmax_t maxBytes)
    : _file(std::move(file)), _previous(fs::path(_file).replace_extension(".old.txt")), _maxBytes(maxBytes) {}

void DebugLog::append(std::string_view entry) const {
    // Cut to the file's limit as well, so that one entry alone fits into a new file.
    entry = entry.substr(0, static_cast<size_t>(std::min<uintmax_t>(CrashReporter::kMaxReportBytes, _maxBytes)));
    std::error_code failure;
    const uintmax_t size = fs::file_size(_file, failure);
    // A missing file sets `failure`, which skips the move.
    if (!failure && size + entry.size() > _maxBytes) fs::rename(_file, _previous, failure);
    std::ofstream(_file, std::ios::app | std::ios::binary) << entry;
}

}  // namespace native
