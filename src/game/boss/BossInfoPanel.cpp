#include "game/boss/BossInfoPanel.h"

#include <map>
#include <utility>

namespace game::boss_panels {
namespace {

std::map<std::pair<BossType, BossPanelSlot>, Maker>& registered() {
    static std::map<std::pair<BossType, BossPanelSlot>, Maker> makers;
    return makers;
}

}  // namespace

void add(BossType kind, BossPanelSlot slot, Maker maker) {
    registered().insert_or_assign({kind, slot}, maker);
}

Maker find(BossType kind, BossPanelSlot slot) {
    const auto found = registered().find({kind, slot});
    return found == registered().end() ? nullptr : found->second;
}

}  // namespace game::boss_panels
