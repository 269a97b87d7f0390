#include "game/funcOpen/FuncOpenConfig.h"

#include "engine/base/Log.h"

namespace game::FuncOpenConfig {

const FuncOpenEntry* find(std::string_view) {
    notBuilt("FuncOpenConfig::find");
    return nullptr;
}

}  // namespace game::FuncOpenConfig
