#include "game/equip/EquipModel.h"

#include <algorithm>

#include "data/cfg/EqmSmelterData.h"
#include "engine/base/Log.h"

namespace game::EquipModel {

std::optional<int> getEquipInfoByFuWenType(int runeType) {
    for (const auto& [slot, row] : config::EqmSmelterData.DATA6) {
        if (std::ranges::count(row.item_type, runeType) > 0) return row.eqm_pos;
    }
    return {};
}

std::optional<int> getFuWenOpenLev(int slot, int runeSlot) {
    const auto* row = config::EqmSmelterData.DATA6.find(slot);
    if (!row) engine::logWarning("符文等级条件表中未找到装备位置{}", slot);
    if (!row || runeSlot < 1 || runeSlot > std::ssize(row->step)) return {};
    return row->step[static_cast<size_t>(runeSlot - 1)];
}

}  // namespace game::EquipModel
