/*
 * Loads the game's texts from JSON files and finds them by id. Reading and installing are separate
 * steps: `read` parses changed files into a `Pending` without touching the current texts, and
 * `install` then swaps them in. `_files` owns the strings, while `_texts` holds pointers into it,
 * so the index must be rebuilt whenever a file is replaced.
 */
#include "data/cfg/Lang.h"

#include "data/table/TableReader.h"
#include "data/table/UniqueKeys.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace config {
namespace {

constexpr const char* kStartUpFile = "src/data/cfg/LangHotData.json";
constexpr const char* kFolder = "src/data/cfg/LangData";

}  // namespace

Lang lang;

void Lang::loadStartUp(const engine::Files& files) {
    try {
        install(read(files, {kStartUpFile}));
    } catch (const engine::Error& error) {
        // Only the updater can replace a broken download, and it needs these texts to run.
        const auto shipped = engine::readFile(files.getShippedRoot() / kStartUpFile);
        // Without a shipped copy, or when it equals the contents that just failed, another attempt
        // cannot help, so the first error goes on to the caller.
        if (!shipped || shipped == files.read(kStartUpFile)) throw;
        engine::logWarning("using the shipped start-up texts: {}", error.what());
        File file{*shipped};
        readTable(engine::Json::parse(file.contents, kStartUpFile), data::Ref::to(file.texts), kStartUpFile);
        // The index is emptied before the file its pointers may lead into is replaced; parsing is
        // already done, so a failure there leaves both untouched.
        _texts.clear();
        for (const auto& [id, text] : (_files[kStartUpFile] = std::move(file)).texts) _texts[id] = &text;
    }
}

Lang::Pending Lang::readAll(const engine::Files& files) const {
    std::vector<std::string> paths = files.list(kFolder, ".json");
    // Coming last, the start-up file wins when an id also occurs in the folder.
    paths.emplace_back(kStartUpFile);
    return read(files, std::move(paths));
}

Lang::Pending Lang::read(const engine::Files& files, std::vector<std::string> paths) const {
    // Every file is parsed before anything is replaced, so that a broken one leaves texts to report it with.
    Pending pending;
    for (const std::string& path : paths) {
        auto contents = files.read(path);
        if (!contents) engine::fail("{} is missing", path);
        // An unchanged file is left out of `_changed` but stays in the paths, so `install` indexes
        // the copy already held.
        if (const auto known = _files.find(path); known != _files.end() && known->second.contents == *contents)
            continue;
        File& file = pending._changed[path];
        const engine::Json json = engine::Json::parse(*contents, path);
        checkUniqueKeys(*contents, path);
        readTable(json, data::Ref::to(file.texts), path);
        file.contents = std::move(*contents);
    }
    pending._paths = std::move(paths);
    return pending;
}

void Lang::install(Pending pending) {
    for (auto& [path, file] : pending._changed) _files[path] = std::move(file);
    _texts.clear();
    // Paths go in order and a later file overrides an earlier one's id. Files no longer listed
    // stay in `_files` but lose their texts here.
    for (const std::string& path : pending._paths) {
        for (const auto& [id, text] : _files.at(path).texts) _texts[id] = &text;
    }
}

const std::string* Lang::find(int64_t id) const {
    const auto text = _texts.find(id);
    return text == _texts.end() ? nullptr : text->second;
}

const std::string& Lang::operator[](int64_t id) const {
    if (const std::string* text = find(id)) return *text;
    // The id itself serves as the text, such as "1234" for 1234. It is kept in `_standIns` because
    // the caller receives a reference that must outlive this call.
    const std::string& standIn = _standIns.try_emplace(id, std::to_string(id)).first->second;
    engine::reportMissing("text", standIn);
    return standIn;
}

}  // namespace config
