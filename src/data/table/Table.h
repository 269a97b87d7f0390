// How a configuration table comes to be. Its header has a struct of sub-tables and `extern const ItemTables& ItemData`;
// its source defines that with `declareTable`; its rows are in "src/data/cfg/ItemData.json" (see TableReader.h).
//
// A row, or any struct inside one, may have a `void checkReferences() const`, which runs once all tables are loaded.
// The struct of sub-tables may have a `void derive()`, which fills in what follows from the rows just read.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/fields/Ref.h"
#include "data/table/Rows.h"

namespace engine {
class Files;
}

namespace config {

/// Loads the full text table and every declared table, then checks the references between them. Throws an error with
/// the file, key and field of the first fault. A table is read again only when its file differs or it was edited.
void loadAll(const engine::Files& files);

namespace detail {
/// Every declared table loaded and their references checked, without the texts.
void loadTables(const engine::Files& files);
}  // namespace detail

/// A table by name, whatever its type.
class Table {
public:
    Table(std::string_view name, data::Ref contents, std::function<void()> derive = {});
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
    ~Table();

    static const std::vector<Table*>& all();

    const std::string& name() const { return _name; }
    std::string path() const;
    data::ConstRef contents() const { return _contents; }
    data::Ref edit();

private:
    friend void detail::loadTables(const engine::Files& files);

    void load(const engine::Files& files);

    std::string _name;
    data::Ref _contents;
    std::function<void()> _derive;
    std::optional<size_t> _loadedHash;  ///< Of the file, while the contents are exactly what it says.
};

template <class Tables>
const Tables& declareTable(std::string_view name) {
    static Tables contents{};
    static Table table(name, data::Ref::to(contents), [] {
        if constexpr (requires { contents.derive(); }) contents.derive();
    });
    return contents;
}

namespace detail {
[[noreturn]] void throwBadReference(std::string_view field, std::string_view table, const std::string& key);
/// `rows` is the name of a sub-table, such as "ItemData.DATA1".
[[noreturn]] void throwBadKey(std::string_view rows, int64_t key, std::string_view fault);
[[noreturn]] void throwBadKey(std::string_view rows, std::string_view key, std::string_view fault);
}  // namespace detail

/// For `checkReferences`: `field` holds the key of a row of `rows`.
template <class Key, class Row>
void refer(std::string_view field, const Rows<Key, Row>& rows, const std::type_identity_t<Key>& key) {
    if (!rows.contains(key)) detail::throwBadReference(field, rows.name(), fmt::to_string(key));
}

/// The same for a field in which 0 or the empty text means none.
template <class Key, class Row>
void referIfSet(std::string_view field, const Rows<Key, Row>& rows, const std::type_identity_t<Key>& key) {
    if (key != Key{}) refer(field, rows, key);
}

// For the `checkReferences` of a struct of sub-tables, since a row cannot see its own key.

/// Each key of `rows` is also a key of `target`, as when equipment is keyed by its item's base id.
template <class Key, class Row, class TargetRow>
void referKeys(const Rows<Key, Row>& rows, const Rows<Key, TargetRow>& target) {
    for (const auto& entry : rows) {
        if (!target.contains(entry.first)) detail::throwBadKey(rows.name(), entry.first, "is not in " + target.name());
    }
}

/// Each row repeats its key: `keysAre(DATA1, "base_id", &ItemRow::base_id)`. `keyOf` may also be a function of the row.
template <class Key, class Row, class KeyOf>
void keysAre(const Rows<Key, Row>& rows, std::string_view field, KeyOf keyOf) {
    for (const auto& [key, row] : rows) {
        const auto own = std::invoke(keyOf, row);
        if (own == key) continue;
        detail::throwBadKey(rows.name(), key, fmt::format("does not match \"{}\", which is {}", field, own));
    }
}

}  // namespace config
