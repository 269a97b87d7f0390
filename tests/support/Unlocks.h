// For scenarios and benchmarks that need the main screen at its fullest.
#pragma once

#include <string_view>

#include "data/cfg/FunOpenData.h"

namespace support {

/// Until the tables are loaded again. Call it before the role enters the world.
inline void unlockEveryFunction() {
    auto& tables = config::edit(config::FunOpenData);
    for (const auto& [atom, condition] : config::FunOpenData.DATA1) tables.DATA1[atom] = {config::UnlockType::Level, 1};
}

/// Every tab of a function's window, as its entry in `DATA5` lists them, from level 1.
inline void unlockEveryTabOf(std::string_view atom) {
    for (const auto& tab : config::FunOpenData.DATA5.at(atom)) {
        static_cast<config::Unlock&>(config::edit(config::FunOpenData).DATA4[tab.tab]) = {config::UnlockType::Level, 1};
    }
}

}  // namespace support
