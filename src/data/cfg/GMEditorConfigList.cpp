/*
 * Declares the editor's list of tables and checks its names.
 */
#include "data/cfg/GMEditorConfigList.h"

#include "data/table/Table.h"
#include "engine/base/Error.h"

namespace config {

const GMEditorConfigTables& GMEditorConfigList = declareTable<GMEditorConfigTables>("GMEditorConfigList");

void GMEditorConfigTables::checkReferences() const {
    for (const std::string& name : DATA1) {
        // Names must match exactly, so renaming a table means changing its entry in this list too.
        const bool known = std::ranges::any_of(Table::all(), [&](const Table* table) { return table->name() == name; });
        if (!known) engine::fail("GMEditorConfigList names \"{}\", which is no table", name);
    }
}

}  // namespace config
