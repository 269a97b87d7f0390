/*
 * Finds the maker registered for a boss kind and panel slot, null without one.
 */
#include "game/boss/BossInfoPanel.h"

namespace game::boss_panels {

Maker find(BossType kind, BossPanelSlot slot) {
    const BossInfoPanelEntry* found = sys::Registry<BossInfoPanelEntry>::findLatest(std::pair{kind, slot});
    return found ? found->make : nullptr;
}

}  // namespace game::boss_panels
