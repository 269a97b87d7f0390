// A job's view of the checkout. It remembers what is read and written through it, which is how the build learns each
// job's inputs and outputs. Paths are relative to the checkout ("art/palette.json"). Safe to share between threads.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Error.h"
#include "engine/io/Json.h"

namespace content {

class Workspace {
public:
    explicit Workspace(std::filesystem::path root) : _root(std::move(root)) {}

    /// The files below `folder` that end in `suffix`, sorted. A listing is not remembered: put it in the fingerprint.
    std::vector<std::string> list(std::string_view folder, std::string_view suffix) const;
    /// Throws when there is no such file. The text lives as long as the workspace.
    const std::string& read(const std::string& path);
    engine::Json readJson(const std::string& path);
    /// `path` must lie below "res/".
    void write(const std::string& path, std::string_view bytes);

    /// Contents by path.
    const std::map<std::string, std::string>& inputs() const { return _inputs; }
    const std::set<std::string>& outputs() const { return _outputs; }

private:
    std::filesystem::path _root;
    std::mutex _mutex;
    std::map<std::string, std::string> _inputs;
    std::set<std::string> _outputs;
};

bool isOutputPath(std::string_view path);

/// Runs `work`, and puts `subject` in front of the message of any error that it throws.
template <class F>
decltype(auto) withContext(std::string_view subject, F&& work) {
    try {
        return std::forward<F>(work)();
    } catch (const std::exception& error) {
        engine::fail("{}: {}", subject, error.what());
    }
}

}  // namespace content
