/*
 * Loads the registered tables from their JSON files and tracks which are still as loaded. Each
 * `Table` registers itself on construction, and `loadTables` walks that registry twice, first
 * filling rows, then checking references. A table whose file hash is unchanged is skipped, while
 * any edit drops its hash and calls for a new reference check.
 */
#include "data/table/Table.h"

#include "data/cfg/Lang.h"
#include "data/table/TableReader.h"
#include "data/table/UniqueKeys.h"
#include "engine/base/Error.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace config {
namespace {

// Built on first use, so a `Table` constructed during another source file's static initialisation
// still finds it.
std::vector<Table*>& registry() {
    static std::vector<Table*> tables;
    return tables;
}

bool referencesChecked = false;

}  // namespace

void loadAll(const engine::Files& files) {
    Lang::Pending texts = lang.readAll(files);
    detail::loadTables(files);
    // Installed last: if a table throws, this line is not reached.
    lang.install(std::move(texts));
}

void detail::loadTables(const engine::Files& files) {
    for (Table* table : registry()) table->load(files);
    if (referencesChecked) return;
    // A second pass, since a row may refer to a table registered later. If a check throws, the
    // flag stays false and the next load checks again.
    for (const Table* table : registry()) checkReferences(table->contents(), table->path());
    referencesChecked = true;
}

Table::Table(std::string_view name, data::Ref contents, std::function<void()> derive)
    : _name(name), _contents(contents), _derive(std::move(derive)) {
    registry().push_back(this);
}

Table::~Table() {
    std::erase(registry(), this);
}

const std::vector<Table*>& Table::all() {
    return registry();
}

std::string Table::path() const {
    return fmt::format("src/data/cfg/{}.json", _name);
}

data::Ref Table::edit() {
    _loadedHash.reset();
    referencesChecked = false;
    return _contents;
}

void Table::load(const engine::Files& files) {
    const auto text = files.read(path());
    if (!text) engine::fail("{} is missing", path());
    const size_t hash = std::hash<std::string>{}(*text);
    if (_loadedHash == hash) return;

    // Parsing and the key check precede `clear`, so a throw from either keeps the old rows and
    // hash.
    const engine::Json json = engine::Json::parse(*text, path());
    checkUniqueKeys(*text, path());
    edit().clear();
    readTable(json, _contents, path(), _name);
    if (_derive) _derive();
    // Stored last: after a throw while filling or deriving, the hash is still empty and the next
    // load reads the file again.
    _loadedHash = hash;
}

void* detail::beginEdit(const void* table) {
    for (Table* candidate : registry()) {
        if (candidate->contents().address() != table) continue;
        candidate->edit();
        return const_cast<void*>(table);
    }
    engine::fail("config::edit takes a whole table");
}

void detail::throwNoRow(std::string_view table, int64_t key) {
    throwNoRow(table, std::to_string(key));
}

void detail::throwNoRow(std::string_view table, std::string_view key) {
    engine::fail("{} has no row {}", table.empty() ? "an empty or unloaded table" : table, key);
}

void detail::throwBadKey(std::string_view rows, int64_t key, std::string_view fault) {
    throwBadKey(rows, std::to_string(key), fault);
}

void detail::throwBadKey(std::string_view rows, std::string_view key, std::string_view fault) {
    // The error names the place in the file, which begins after the table's name.
    const size_t table = rows.find('.');
    // With rows "TaskData.DATA1" and key 5, the message starts "DATA1.5: the key"; a name without
    // a dot is kept whole.
    engine::fail("{}.{}: the key {}", table == std::string_view::npos ? rows : rows.substr(table + 1), key, fault);
}

void detail::throwBadReference(std::string_view field, std::string_view table, const std::string& key) {
    engine::fail("\"{}\" is {}, which is not in {}", field, key, table);
}

}  // namespace config
