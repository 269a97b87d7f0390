// A sub-table: rows under an integer or a text key. It is all that a table's header needs to include.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "data/fields/Fields.h"

namespace config {

namespace detail {
[[noreturn]] void throwNoRow(std::string_view table, int64_t key);
[[noreturn]] void throwNoRow(std::string_view table, std::string_view key);
/// Throws when `table` is not a whole table.
void* beginEdit(const void* table);
/// While the tables load on a worker, they are the worker's alone: a debug build throws when another thread reads one.
#ifdef NDEBUG
inline void checkReadable() {}
#else
void checkReadable();
#endif
}  // namespace detail

/// Walking it gives `[key, row]` in the order of the keys.
template <class Key, class Row>
class Rows {
public:
    using key_type = Key;
    using mapped_type = Row;
    /// Wide enough for any number from the server, so that none wraps round to another row's key.
    using Lookup = std::conditional_t<std::is_integral_v<Key>, int64_t, std::string_view>;

    /// Null when there is no such row.
    const Row* find(Lookup key) const {
        detail::checkReadable();
        const auto row = _rows.find(key);
        return row == _rows.end() ? nullptr : &row->second;
    }
    /// Throws an error that names the table and the key.
    const Row& at(Lookup key) const {
        if (const Row* row = find(key)) return *row;
        detail::throwNoRow(_name, key);
    }
    bool contains(Lookup key) const { return find(key) != nullptr; }

    size_t size() const {
        detail::checkReadable();
        return _rows.size();
    }
    bool empty() const { return size() == 0; }
    auto begin() const {
        detail::checkReadable();
        return _rows.begin();
    }
    auto end() const { return _rows.end(); }
    const std::string& name() const { return _name; }

    // For the loader and for `config::edit`.
    Row& operator[](const Key& key) { return _rows[key]; }
    void erase(const Key& key) { _rows.erase(key); }
    void clear() { _rows.clear(); }
    void setName(std::string_view name) { _name = name; }

private:
    std::map<Key, Row, std::less<>> _rows;
    std::string _name;
};

/// The way to change a table in memory: `config::edit(config::TaskData).DATA1[id].aim_map = 1002`. Whoever holds the
/// row sees the change; nothing is written back, and the next `loadAll` undoes it.
template <class Tables>
Tables& edit(const Tables& table) {
    return *static_cast<Tables*>(detail::beginEdit(&table));
}

}  // namespace config
