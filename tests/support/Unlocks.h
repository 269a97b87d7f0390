// For scenarios and benchmarks that need the main screen at its fullest.
#pragma once

#include "data/cfg/FunOpenData.h"

namespace support {

/// Until the tables are loaded again. Call it before the role enters the world.
inline void unlockEveryFunction() {
    auto& tables = config::edit(config::FunOpenData);
    for (const auto& [atom, condition] : config::FunOpenData.DATA1) tables.DATA1[atom] = {config::UnlockType::Level, 1};
}

}  // namespace support
