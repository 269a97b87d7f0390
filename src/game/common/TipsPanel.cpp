#include "game/common/TipsPanel.h"

#include "engine/base/Log.h"

namespace game {

void TipsPanel::show(const AlertParam&) {
    notBuilt("TipsPanel::show");
}

}  // namespace game
