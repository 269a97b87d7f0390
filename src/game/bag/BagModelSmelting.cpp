// Which items may be smelted: those that can no longer improve what the role wears.
#include <algorithm>

#include "data/cfg/SmeltLimitData.h"
#include "game/bag/BagModel.h"
#include "game/scene/livething/vo/MainRoleVo.h"

namespace game {
namespace {

// Unbound items of this colour or above are listed last for smelting.
constexpr int kPreciousColor = 5;

// True keeps the item from being smelted. Equal power is no improvement, so such an item may go.
bool smeltFcUp(const BagModel& bag, const ItemRecord& item) {
    const config::ItemRow& row = item.row();
    if (row.group == config::ITEMTYPE_EXTERIOR) {
        const auto worn = bag.findWornExterior(row);
        // An exterior row without conditions is kept whatever its power. With nothing worn there,
        // any power above 0 is enough to keep the piece.
        return row.condition.empty() || item.getRolledPower() > (worn ? worn->getRolledPower() : 0);
    }
    if (row.group != config::ITEMTYPE_FUWEN) return false;

    const int slot = BagModel::getEquipInfoByFuWenType(row.type).value_or(0);
    const EquipRecord::Rune* inlaid = bag.findInlaidRune(row.type);
    // A rune is kept whenever there is nothing to compare: no rune inlaid, no extra attribute of
    // its own, or a rune slot that is not open.
    if (!inlaid || item.exattr.empty() || !bag.isRuneSlotOpen(slot, BagModel::getFuwenIdxByType(row.type))) return true;
    return getAttrPower(item.exattr.front()) > getAttrPower(inlaid->attr);
}

/// For an item whose `extra` is [equipment type, grade]: whether that piece is worn and has not reached the grade.
template <class GradeOf>
bool raisesWornPiece(const BagModel& bag, const ItemRecord& item, GradeOf gradeOfSlot) {
    const std::vector<Value> extra = item.row().extra.elements();
    if (extra.size() < 2) return false;
    const auto slot = BagModel::getEquipPosByType(extra[0].asInt());
    // With a grade of 3 the item is held back while the worn piece is at 2, and released once it
    // reaches 3. An empty slot holds nothing back.
    return slot && bag.getEquipByPos(*slot) && gradeOfSlot(*slot) < extra[1].asInt();
}

bool isLimitSmelt(const BagModel& bag, const ItemRecord& item) {
    using Rule = config::SmeltLimitRow::Rule;
    const auto& limits = config::SmeltLimitData.DATA1;
    // The narrowest rule wins: the item's own base id, then its group, then its type, all looked
    // up in the same table. Without a rule the item is not held back.
    const auto* limit = limits.find(item.base_id);
    if (!limit) limit = limits.find(item.row().group);
    if (!limit) limit = limits.find(item.row().type);
    if (!limit) return false;

    switch (limit->type) {
        case Rule::Power: return smeltFcUp(bag, item);
        case Rule::Color: return raisesWornPiece(bag, item, [&](int slot) { return bag.getEquipColorByPos(slot); });
        // Held back until the role's tequan is 1, and also while there is no role.
        case Rule::Privilege: return !MainRoleVo::instance || MainRoleVo::instance->tequan != 1;
        case Rule::Tier: return raisesWornPiece(bag, item, [&](int slot) { return bag.getEquipZhuanByPos(slot); });
    }
    return false;
}

}  // namespace

std::vector<ItemRecord> BagModel::getCanSmeltList(int kind) const {
    std::vector<ItemRecord> offered;
    for (const auto& [id, item] : _items) {
        const int group = item.row().group;
        const bool isSpecial =
            group == config::ITEMTYPE_DEBRIS || group == config::ITEMTYPE_TITLE || group == config::ITEMTYPE_DRAWING;
        // `kind` matters only for the three special groups, which are offered when it is
        // ITEMTYPE_DRAWING. Other smeltable items are offered for every kind.
        const bool isWanted = item.row().smelt && (kind == config::ITEMTYPE_DRAWING || !isSpecial);
        if (isWanted && !isLimitSmelt(*this, item)) offered.push_back(item);
    }

    // The order of these values is the order of the list.
    enum Class { Cheap, Bound, Precious };
    std::ranges::stable_sort(offered, {}, [](const ItemRecord& item) {
        // Bound is tested first, whatever the colour: a bound item of colour 6 is Bound, an
        // unbound one of 4 Cheap and of 5 Precious. The stable sort keeps each class in the order
        // of copy ids.
        return item.bind != 0 ? Bound : item.color < kPreciousColor ? Cheap : Precious;
    });
    return offered;
}

}  // namespace game
