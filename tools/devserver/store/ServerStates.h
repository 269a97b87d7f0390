// What the game server keeps of its own, beyond any role or guild: the state of an activity under way, a counter that
// must not hand out again what saved roles hold, and what the game master moved. One file in the data folder holds a
// state under a key for each feature that keeps one, and is written with the roles and the guilds.
#pragma once

#include <filesystem>
#include <string>

#include "devserver/store/KeyedStates.h"

namespace devserver {

class ServerStates {
public:
    /// A file that cannot be read is set aside with a line in the log, and the server starts with no state.
    explicit ServerStates(std::filesystem::path file);

    /// A feature's own record: a struct with `FIELDS` and a `static constexpr std::string_view kKey`.
    template <class T>
    T& state() {
        return _states.get<T>("the server");
    }

    /// Writes the file when a state has changed; a file that cannot be written is logged and left for the next save.
    /// False when it cannot be written.
    bool save();

    const std::filesystem::path& file() const { return _file; }

private:
    std::filesystem::path _file;
    std::string _savedText;  ///< Before the states, which fill it as they are read.
    KeyedStates _states;
};

}  // namespace devserver
