// The folders of records, one file each and named by number, that the store reads at the start.
#pragma once

#include <filesystem>
#include <functional>

namespace devserver {

/// Reads each record file (`NUMBER.json`) of `folder` with `read`. A file that `read` refuses with an error is set
/// aside with a line in the log, so that one bad record does not keep the server from starting nor is lost. Gives the
/// highest number that a file set aside, now or before, was named by, which must not be handed out again.
uint64_t readRecordFiles(const std::filesystem::path& folder,
                         const std::function<void(const std::filesystem::path& file)>& read);

}  // namespace devserver
