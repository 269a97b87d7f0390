/*
 * Resolves paths against the root, keeps the text of each file after its first read and notes each
 * path written. One mutex guards both containers, but inputs() and outputs() return references
 * without taking it, so call them once the job's threads have finished.
 */
#include "content/build/Workspace.h"

#include <algorithm>

#include "engine/io/Files.h"

namespace content {

namespace fs = std::filesystem;

std::vector<std::string> Workspace::list(std::string_view folder, std::string_view suffix) const {
    std::vector<std::string> paths;
    // Without this check the iterator would throw for a missing folder.
    if (!fs::is_directory(_root / folder)) return paths;
    for (const auto& entry : fs::recursive_directory_iterator(_root / folder)) {
        if (entry.is_regular_file() && entry.path().native().ends_with(suffix)) {
            paths.push_back(entry.path().lexically_relative(_root).generic_string());
        }
    }
    // Directory iteration has no specified order.
    std::ranges::sort(paths);
    return paths;
}

const std::string& Workspace::read(const std::string& path) {
    const std::lock_guard lock(_mutex);
    if (const auto known = _inputs.find(path); known != _inputs.end()) return known->second;
    auto text = engine::readFile(_root / path);
    if (!text) engine::fail("cannot read {}", path);
    // Inserting into a std::map moves no other element, so references returned earlier stay valid.
    return _inputs[path] = std::move(*text);
}

engine::Json Workspace::readJson(const std::string& path) {
    return engine::Json::parse(read(path), path);
}

void Workspace::write(const std::string& path, std::string_view bytes) {
    if (!isOutputPath(path)) engine::fail("{} does not lie below res/", path);
    engine::writeFileAtomically(_root / path, bytes);
    const std::lock_guard lock(_mutex);
    _outputs.insert(path);
}

bool isOutputPath(std::string_view path) {
    return path.starts_with("res/") && engine::isContainedPath(path);
}

}  // namespace content
