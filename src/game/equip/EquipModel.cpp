#include "game/equip/EquipModel.h"

#include <algorithm>

#include "data/cfg/BagConst.h"
#include "data/cfg/EqmSmelterData.h"
#include "data/cfg/ItemData.h"
#include "engine/base/Log.h"
#include "game/bag/BagCtrl.h"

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

namespace {

constexpr int kLowestColor = 3;

const BagModel& bag() {
    return BagCtrl::instance->model();
}

/// The lowest of `measure` over the slots, or `ifEmpty` while one is empty.
template <class F>
int lowestOverSlots(F measure, int ifEmpty) {
    int lowest = std::numeric_limits<int>::max();
    for (int slot = 1; slot <= config::EQUIP_MAX_COUNT; ++slot) {
        if (!bag().getEquipByPos(slot)) return ifEmpty;
        lowest = std::min(lowest, measure(slot));
    }
    return lowest;
}

template <class F>
int countOverSlots(F reaches) {
    int count = 0;
    for (int slot = 1; slot <= config::EQUIP_MAX_COUNT; ++slot) count += bag().getEquipByPos(slot) && reaches(slot);
    return count;
}

}  // namespace

int getStrengthEquipMinLevel() {
    return lowestOverSlots([](int slot) { return bag().getEquipLevByPos(slot); }, 0);
}

int getAllStoneTotalLev() {
    int total = 0;
    for (const auto& [slot, piece] : bag().getEquipList()) {
        for (const int gem : piece.stone_pos) {
            const config::ItemRow* row = gem == 0 ? nullptr : config::ItemData.DATA1.find(gem);
            if (row) total += row->stage.value_or(0);
        }
    }
    return total;
}

int getMinZhuan() {
    return lowestOverSlots([](int slot) { return bag().getEquipZhuanByPos(slot); }, 0);
}

int getZhuanTotalNum(int tier) {
    return countOverSlots([tier](int slot) { return bag().getEquipZhuanByPos(slot) >= tier; });
}

int getMinQualityLev() {
    return lowestOverSlots([](int slot) { return bag().getEquipColorByPos(slot); }, kLowestColor);
}

int getGradeTotalNum(int color) {
    return countOverSlots([color](int slot) { return bag().getEquipColorByPos(slot) >= color; });
}

}  // namespace game::EquipModel
