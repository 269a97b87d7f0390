// Every text that the client shows, by id: `config::lang[2004]`, `config::lang.format(417, level)`.
// LangHotData.json has the texts needed before the update; LangData/ has the rest, a hundred ids a file.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/table/TextFormat.h"

namespace engine {
class Files;
}

namespace config {

class Lang {
    using Texts = std::map<int, std::string, std::less<>>;
    struct File {
        std::string contents;
        Texts texts;
    };

public:
    /// Texts read and checked by `readAll`, for `install`.
    class Pending {
        friend class Lang;
        std::vector<std::string> _paths;
        std::map<std::string, File> _changed;  ///< By path: the files that differ from those loaded.
    };

    /// Replaces the table with the start-up texts alone.
    void loadStartUp(const engine::Files& files);
    /// Replaces the table with all texts. `config::loadAll` calls it.
    void loadAll(const engine::Files& files) { install(readAll(files)); }
    /// The first half of `loadAll`, which leaves the table as it is. It may run on another thread while this one shows
    /// texts, as long as nothing installs texts meanwhile.
    Pending readAll(const engine::Files& files) const;
    /// Puts the texts in place of the table's.
    void install(Pending pending);

    /// Null when there is no such text.
    const std::string* find(int64_t id) const;
    /// A missing text is reported, and shows as its id.
    const std::string& operator[](int64_t id) const;

    /// The text with its placeholders filled, by the rules of `formatText`.
    template <class... Args>
    std::string format(int64_t id, const Args&... args) const {
        const std::string* text = find(id);
        return text ? formatText(*text, {args...}) : (*this)[id];
    }

private:
    Pending read(const engine::Files& files, std::vector<std::string> paths) const;

    std::map<std::string, File> _files;  ///< By path; kept so that loading again parses only what has changed.
    std::map<int64_t, const std::string*> _texts;
    mutable std::map<int64_t, std::string> _standIns;
};

extern Lang lang;

}  // namespace config
