#include "devserver/store/RecordFiles.h"

#include <vector>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"

namespace devserver {
namespace {

/// The number that heads "17.json" and "17.json.unreadable-1"; 0 for any other name.
uint64_t numberOf(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    return engine::parseNumber<uint64_t>(std::string_view(name).substr(0, name.find('.'))).value_or(0);
}

}  // namespace

uint64_t readRecordFiles(const std::filesystem::path& folder,
                         const std::function<void(const std::filesystem::path& file)>& read) {
    if (!std::filesystem::exists(folder)) return 0;
    // Listed first, as setting a file aside renames it in the folder being listed.
    std::vector<std::filesystem::path> records;
    uint64_t setAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::filesystem::path& file = entry.path();
        if (file.extension() == ".json") {
            records.push_back(file);
        } else if (file.filename().string().find(".json.unreadable-") != std::string::npos) {
            setAside = std::max(setAside, numberOf(file));
        }
    }
    for (const std::filesystem::path& file : records) {
        try {
            read(file);
        } catch (const engine::Error& error) {
            const std::filesystem::path aside = engine::setAside(file);
            engine::logError("cannot read {}: {}; it is set aside as {} and the server starts without it",
                             file.string(), error.what(), aside.filename().string());
            setAside = std::max(setAside, numberOf(file));
        }
    }
    return setAside;
}

}  // namespace devserver
