// The shipped texts and tables, for a test that reads them without booting the client.
#pragma once

namespace support {

/// Uses the `engine::Files` that exists, or one of its own. Also undoes an earlier test's `config::edit`.
void loadShippedTables();

}  // namespace support
