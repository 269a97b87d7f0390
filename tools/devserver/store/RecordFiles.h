// The folders of records, one file each and named by number, that the store reads at the start and writes as they
// change.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/io/Json.h"

namespace devserver {

/// Far above any record that the server writes; a larger file is set aside unread, as memory for it may not be had.
inline constexpr uintmax_t kMaxRecordBytes = uintmax_t{64} << 20;

/// A record file as it was read.
struct RecordFile {
    std::filesystem::path path;
    engine::Json record;
    std::string text;  ///< As the file holds it.
    /// Where a copy of the file is set aside already, as its texts were mended: the next save writes the mended
    /// record. Empty when there is none.
    std::filesystem::path copy;
};

/// Reads each record file (`NUMBER.json`) of `folder`, and hands it to `read`. A file that fails, from its size to
/// `read`, is set aside with a line in the log, so that one bad record does not keep the server from starting nor is
/// lost. A file whose texts are not UTF-8, as earlier versions could write them, is read as the server now writes such
/// texts, each invalid byte as the replacement mark, and a copy of it is set aside; when no copy can be made, as on a
/// full disk, it throws, naming the file and its folder, and the server does not start. Gives the highest serial (the
/// low half of the number) that a file set aside, now or before, was named by, which must not be handed out again: a
/// role's file is named by its whole id, which holds its server in the high half.
uint32_t readRecordFiles(const std::filesystem::path& folder, const std::function<void(RecordFile file)>& read);

/// Writes the record's `text` to its file when it differs from `savedText`, the text that the file holds, and keeps it
/// there. A file that cannot be written is logged and left for the next save, and keeps none of the others unsaved.
/// Gives whether the file now holds `text`.
bool saveRecordFile(const std::filesystem::path& file, std::string text, std::string& savedText);

}  // namespace devserver
