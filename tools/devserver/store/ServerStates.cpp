/*
 * Loads the server's own states from one file at the start and writes them back when their text
 * differs from what the file holds. A missing or unreadable file gives an empty set, so the start
 * goes on.
 */
#include "devserver/store/ServerStates.h"

#include "devserver/store/RecordFiles.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace devserver {
namespace {

KeyedStates readStates(const std::filesystem::path& file, std::string& savedText) {
    if (!std::filesystem::exists(file)) return KeyedStates("");
    try {
        std::optional<std::string> text = engine::readFile(file);
        if (!text) engine::fail("it cannot be read");
        // The path is captured by value, as the copy is made only when a feature first asks for a
        // state that cannot be read, long after this returns.
        KeyedStates states("", engine::Json::parse(*text, file.string()), [file] { return engine::copyAside(file); });
        // Set only after the parse, so that a file set aside leaves no text that a later save
        // would take as already written.
        savedText = std::move(*text);
        return states;
    } catch (const std::exception& error) {
        const std::filesystem::path aside = engine::setAside(file);
        engine::logError("cannot read {}: {}; it is set aside as {} and the server starts without it", file.string(),
                         error.what(), aside.filename().string());
        return KeyedStates("");
    }
}

}  // namespace

ServerStates::ServerStates(std::filesystem::path file)
    : _file(std::move(file)), _states(readStates(_file, _savedText)) {}

bool ServerStates::save() {
    return saveRecordFile(_file, _states.record().dump(), _savedText);
}

}  // namespace devserver
