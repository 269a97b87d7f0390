/*
 * Creates the folder with `mkdtemp`, which writes the unique name over the X's in place; a failed
 * removal is ignored, as a destructor must not throw.
 */
#include "support/TempDir.h"

#include <cstdlib>

#include "engine/base/Error.h"

namespace support {

TempDir::TempDir() {
    std::string name = std::filesystem::temp_directory_path() / "quillet-XXXXXX";
    if (!mkdtemp(name.data())) engine::fail("cannot make the folder {}", name);
    _path = name;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace support
