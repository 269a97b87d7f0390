#include "game/main/HpInfoPanel.h"

#include "engine/base/Log.h"

namespace game {

void HpInfoPanel::init() {
    _uiPath = "src/data/ui/main/HpInfoPanel";
    notBuilt("HpInfoPanel");
}

}  // namespace game
