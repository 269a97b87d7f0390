// Whatever a grid file holds, it is refused or reads back the same after being written again.
#include "data/map/MapConfig.h"
#include "engine/base/Error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    config::MapConfig map;
    try {
        map = config::MapConfig::parse({reinterpret_cast<const char*>(data), size}, "fuzz");
    } catch (const engine::Error&) {
        return 0;
    }
    if (config::MapConfig::parse(map.serialize(), "fuzz") != map) std::abort();
    return 0;
}
