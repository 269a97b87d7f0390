#include "devserver/store/RecordFiles.h"

#include <vector>

#include "data/fields/Int64.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"

namespace devserver {
namespace {

/// A file that the start cannot go on without: it is neither read nor set aside.
struct CannotKeep : engine::Error {
    using engine::Error::Error;
};

/// A copy of a file whose texts are to be mended, as it was; a file mended without one would be changed for good by
/// the next save. Setting it aside unread would hide the role from its owner, who would be offered a new one: so the
/// start stops, naming the file and its disk.
std::filesystem::path keepBeforeMending(const std::filesystem::path& file, const std::filesystem::path& folder) try {
    return engine::copyAside(file);
} catch (const engine::Error& error) {
    throw CannotKeep(
        fmt::format("{} holds texts that are not UTF-8, which are mended only once the file as it was "
                    "is kept beside it, and {}; the server starts once the disk that holds {} has room",
                    file.string(), error.what(), folder.string()));
}

/// The serial in the number that heads "17.json" and "17.json.unreadable-1"; 0 for any other name.
uint32_t serialOf(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    return Int64::of(engine::parseNumber<uint64_t>(std::string_view(name).substr(0, name.find('.'))).value_or(0)).low;
}

/// Sets `mended` when the file's texts had to be made UTF-8.
RecordFile readRecordFile(const std::filesystem::path& file, bool& mended) {
    const uintmax_t size = std::filesystem::file_size(file);
    if (size > kMaxRecordBytes) engine::fail("it holds {} bytes, more than a record may ({})", size, kMaxRecordBytes);
    std::optional<std::string> text = engine::readFile(file);
    if (!text) engine::fail("it cannot be read");
    RecordFile read{.path = file, .text = std::move(*text)};
    try {
        read.record = engine::Json::parse(read.text);
    } catch (const engine::Error&) {
        if (engine::isValidUtf8(read.text)) throw;
        // Only a text's bytes can be invalid UTF-8 in a file whose structure the server wrote.
        read.record = engine::Json::parse(engine::toValidUtf8(read.text));
        mended = true;
    }
    return read;
}

}  // namespace

uint32_t readRecordFiles(const std::filesystem::path& folder, const std::function<void(RecordFile file)>& read) {
    if (!std::filesystem::exists(folder)) return 0;
    // Listed first, as setting a file aside renames it in the folder being listed.
    std::vector<std::filesystem::path> records;
    uint32_t setAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::filesystem::path& file = entry.path();
        if (file.extension() == ".json") {
            records.push_back(file);
        } else if (file.filename().string().find(".json.unreadable-") != std::string::npos) {
            setAside = std::max(setAside, serialOf(file));
        }
    }
    for (const std::filesystem::path& file : records) {
        std::filesystem::path copy;
        try {
            bool mended = false;
            RecordFile record = readRecordFile(file, mended);
            if (mended) copy = record.copy = keepBeforeMending(file, folder);
            read(std::move(record));
            if (!copy.empty()) {
                engine::logWarning(
                    "{} holds texts that are not UTF-8, which are read with a replacement mark for each "
                    "invalid byte, as the server now writes them; the file as it was is kept as {}",
                    file.string(), copy.filename().string());
            }
        } catch (const CannotKeep&) {
            throw;
        } catch (const std::exception& error) {
            // A mended file that still fails is set aside as it is, in place of its copy.
            std::error_code ignored;
            if (!copy.empty()) std::filesystem::remove(copy, ignored);
            const std::filesystem::path aside = engine::setAside(file);
            engine::logError("cannot read {}: {}; it is set aside as {} and the server starts without it",
                             file.string(), error.what(), aside.filename().string());
            setAside = std::max(setAside, serialOf(file));
        }
    }
    return setAside;
}

bool saveRecordFile(const std::filesystem::path& file, std::string text, std::string& savedText) {
    if (text == savedText) return true;
    try {
        engine::writeFileAtomically(file, text);
    } catch (const std::exception& error) {
        engine::logError("cannot save {}, which is tried again at the next save: {}", file.string(), error.what());
        return false;
    }
    savedText = std::move(text);
    // Held only to compare with; the text was built by appending and may hold twice its size.
    savedText.shrink_to_fit();
    return true;
}

}  // namespace devserver
