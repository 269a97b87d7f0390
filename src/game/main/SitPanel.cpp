/*
 * Sets the panel's layout path when it is initialised, and binds no handlers.
 */
#include "game/main/SitPanel.h"

#include "engine/base/Log.h"

namespace game {

void SitPanel::init() {
    _uiPath = "src/data/ui/main/SitPanel";
    notBuilt("SitPanel");
}

}  // namespace game
