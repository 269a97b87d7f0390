/*
 * Runs `config::loadAll` on a `Files` that, when made here, lasts only for the call.
 */
#include "support/ShippedTables.h"

#include "data/table/Table.h"
#include "engine/io/Files.h"

namespace support {

void loadShippedTables() {
    if (engine::Files::instance) return config::loadAll(*engine::Files::instance);
    config::loadAll(engine::Files(engine::findShippedRoot(), {}));
}

}  // namespace support
