// What the features ask of the model.
#include <algorithm>

#include "data/cfg/AttrData.h"
#include "data/cfg/EqmData.h"
#include "data/cfg/EqmSmelterData.h"
#include "engine/base/Log.h"
#include "game/bag/BagModel.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/tools/Attributes.h"
#include "util/tools/Levels.h"

namespace game {
namespace {

/// Only exterior equipment of this tier forms sets.
constexpr int kSuitStage = 1;

// Before the role exists the step is 0.
int roleStep() {
    return MainRoleVo::instance ? util::Tools::convertStep(MainRoleVo::instance->role_lev) : 0;
}

template <class Map, class Key>
const typename Map::mapped_type* lookUp(const Map& map, Key key) {
    // Callers pass wider or signed keys than the maps use. Without this check a 64-bit slot of
    // 4294967297 would be cut to 1 and find the wrong piece.
    if (!std::in_range<typename Map::key_type>(key)) return nullptr;
    const auto found = map.find(static_cast<typename Map::key_type>(key));
    return found == map.end() ? nullptr : &found->second;
}

const config::EqmSmelterTables::RuneSlots* findRuneSlots(int pos) {
    const auto* row = config::EqmSmelterData.DATA6.find(pos);
    // A position without a row is logged, and the callers then return an empty result.
    if (!row) engine::logWarning("符文等级条件表中未找到装备位置{}", pos);
    return row;
}

// Counts from 1: of {10, 20, 30}, index 1 gives 10, while 0 and 4 give nothing.
std::optional<int> entryOf(const std::vector<int>& list, int index) {
    if (index < 1 || index > std::ssize(list)) return {};
    return list[static_cast<size_t>(index - 1)];
}

}  // namespace

// Counts

int64_t BagModel::getItemNum(int64_t baseId, std::optional<int> boundOnly) const {
    // Currencies are not counted in the bag, so `boundOnly` has no effect on them. Before the role
    // exists the amount is 0.
    if (const auto* currency = config::AttrData.DATA3.find(baseId)) {
        return MainRoleVo::instance ? MainRoleVo::instance->getNumber(currency->label) : 0;
    }
    const Counter counter = getItemNumList(baseId);
    return boundOnly ? counter.bNum : counter.num;
}

int64_t BagModel::getForeverItemNum(int64_t baseId) const {
    int64_t num = getItemNum(baseId);
    // Starts from the full count and takes off the copies with extra attributes: stacks of 5 and
    // 7, where the 5 has some, leave 7.
    for (const ItemRecord& copy : getItemListByBid(baseId)) num -= copy.exattr.empty() ? 0 : copy.quantity;
    return num;
}

int64_t BagModel::getValidItemNum(int64_t baseId) const {
    int64_t num = getItemNum(baseId);
    // The counters know nothing of expiry, so each copy is asked.
    for (const ItemRecord& copy : getItemListByBid(baseId)) num -= copy.isExpired() ? copy.quantity : 0;
    return num;
}

BagModel::Counter BagModel::getItemNumList(int64_t baseId) const {
    // A base id that was never held has no counter and gives zeros.
    const Counter* counter = lookUp(_counters, baseId);
    return counter ? *counter : Counter{};
}

// Lookups

const BagModel::Cells& BagModel::getItems(BagContainer container) const {
    // Throws for a value outside the four containers.
    return _containers.at(static_cast<size_t>(container));
}

const ItemRecord* BagModel::getItemById(uint32_t id) const {
    return lookUp(_items, id);
}

const ItemRecord* BagModel::getItem(int64_t baseId) const {
    const auto id = getItemId(baseId);
    return id ? getItemById(*id) : nullptr;
}

std::optional<uint32_t> BagModel::getItemId(int64_t baseId) const {
    const auto* ids = lookUp(_idsByBaseId, baseId);
    // The list outlives its last copy, so it can be there and empty.
    if (!ids || ids->empty()) return {};
    return ids->front();
}

const ItemRecord* BagModel::getItemBoundAs(int64_t baseId, int bind) const {
    const auto* ids = lookUp(_idsByBaseId, baseId);
    if (!ids) return nullptr;
    for (const uint32_t id : *ids) {
        // The lookup by id can't fail, since insert and erase keep the id lists in step with
        // _items. Any nonzero flag counts as bound, on both sides of the comparison.
        if (const ItemRecord& copy = _items.at(id); (copy.bind != 0) == (bind != 0)) return &copy;
    }
    return nullptr;
}

// Returns copies in list order, so the result outlasts the next item message, unlike the pointers.
std::vector<ItemRecord> BagModel::collect(const IdLists& lists, int64_t key) const {
    std::vector<ItemRecord> records;
    if (const auto* ids = lookUp(lists, key)) {
        for (const uint32_t id : *ids) records.push_back(_items.at(id));
    }
    return records;
}

std::vector<ItemRecord> BagModel::getItemListByBid(int64_t baseId) const {
    return collect(_idsByBaseId, baseId);
}

std::vector<ItemRecord> BagModel::getItemListByGroup(int group) const {
    std::vector<ItemRecord> records;
    // There is no index by group, so the whole bag is searched, and the result is in the order of
    // copy ids rather than of arrival.
    for (const auto& [id, record] : _items) {
        if (record.row().group == group) records.push_back(record);
    }
    return records;
}

std::vector<ItemRecord> BagModel::getItemsByType(int type, std::optional<int> maxStage) const {
    std::vector<ItemRecord> records = collect(_idsByType, type);
    // With a limit of 3, stage 4 goes, while stage 3 and items without a stage stay. Without a
    // limit nothing is removed.
    std::erase_if(records,
                  [&](const ItemRecord& each) { return maxStage && each.row().stage.value_or(0) > *maxStage; });
    return records;
}

bool BagModel::IsHaveBetterItem(int type, const config::ItemRow* current) const {
    return std::ranges::any_of(getItemsByType(type), [&](const ItemRecord& each) {
        // An equal stage is not better.
        return !current || each.row().stage.value_or(0) > current->stage.value_or(0);
    });
}

bool BagModel::IsHaveBetterFuWen(int type, const config::Attrs& current) const {
    // Runes above the role's step are left out first. Of the rest, only the first extra attribute
    // is weighed, and a rune without one never counts as better.
    return std::ranges::any_of(getItemsByType(type, roleStep()), [&](const ItemRecord& rune) {
        return !rune.exattr.empty() && getAttrPower(rune.exattr.front()) > util::Tools::calcPower(current);
    });
}

std::vector<ItemRecord> BagModel::getUnlockedGoods(BagContainer container) const {
    std::vector<ItemRecord> goods;
    // The cells are sorted by number, so the goods come in bag order.
    for (const auto& [pos, record] : getItems(container)) {
        if (record->bind == 0) goods.push_back(*record);
    }
    return goods;
}

// Worn equipment

const EquipRecord* BagModel::getEquipByPos(int64_t slot) const {
    return lookUp(_equipList, slot);
}

const EquipRecord* BagModel::getEquipByBaseId(int64_t baseId) const {
    // If several slots wear the same base id, the lowest slot wins.
    const auto worn = std::ranges::find(_equipList, baseId, [](const auto& slot) { return slot.second.base_id; });
    return worn == _equipList.end() ? nullptr : &worn->second;
}

int BagModel::getEquipColorByPos(int slot, std::optional<int> need) const {
    const EquipRecord* piece = getEquipByPos(slot);
    // An empty slot gives 0 even when `need` is 0.
    if (!piece) return 0;
    // A piece that was never upgraded counts with the colour of its row here.
    const int color = ItemRecord::from(*piece).value().color;
    return need ? color >= *need : color;
}

int BagModel::getEquipZhuanByPos(int slot) const {
    const EquipRecord* piece = getEquipByPos(slot);
    // This number is the piece's equip_lev; strength_lev is what getEquipLevByPos gives.
    return piece ? piece->equip_lev : 0;
}

int BagModel::getEquipLevByPos(int slot) const {
    const EquipRecord* piece = getEquipByPos(slot);
    return piece ? piece->strength_lev : 0;
}

std::optional<int> BagModel::getEquipPosByType(int type) {
    const config::EqmHole* hole = config::EqmData.findHole(type);
    return hole ? std::optional(hole->hole) : std::nullopt;
}

std::optional<int> BagModel::getEquipTypeByPos(int slot) {
    const auto& holes = config::EqmData.eqmHole;
    // The reverse of getEquipPosByType. If several types share the slot, the first in the table is
    // given.
    const auto hole = std::ranges::find(holes, slot, &config::EqmHole::hole);
    return hole == holes.end() ? std::nullopt : std::optional(hole->type);
}

int BagModel::getFuwenIdxByType(int runeType) {
    const config::EqmHole* hole = config::EqmData.findHole(runeType);
    // Both an unknown type and a position below 1 end up as 1, so the result can serve directly as
    // a rune slot.
    return std::max(hole ? hole->runePosition(runeType) : 0, 1);
}

std::optional<int> BagModel::getFuWenOpenLev(int pos, int runeSlot) {
    const auto* row = findRuneSlots(pos);
    return row ? entryOf(row->step, runeSlot) : std::nullopt;
}

std::optional<int> BagModel::getFuWenType(int pos, int runeSlot) {
    const auto* row = findRuneSlots(pos);
    return row ? entryOf(row->item_type, runeSlot) : std::nullopt;
}

std::optional<int> BagModel::getEquipInfoByFuWenType(int runeType) {
    for (const auto& [slot, row] : config::EqmSmelterData.DATA6) {
        // The first row that lists the type decides.
        if (std::ranges::count(row.item_type, runeType) > 0) return row.eqm_pos;
    }
    return {};
}

std::string BagModel::getQualityName(int64_t baseId) {
    // Of two raises that make one piece, the later row names it.
    std::string name;
    // The table is keyed by the piece before the raise, so finding the piece that results takes a
    // full pass.
    for (const auto& [before, row] : config::EqmSmelterData.quality) {
        if (row.eqm_id == baseId) name = row.name;
    }
    return name;
}

const EquipRecord::Rune* BagModel::findInlaidRune(int runeType) const {
    // A rune type that no equipment slot takes is looked up in slot 0. Null means no worn piece or
    // no rune in that slot.
    const EquipRecord* piece = getEquipByPos(getEquipInfoByFuWenType(runeType).value_or(0));
    return piece ? lookUp(piece->fwList, getFuwenIdxByType(runeType)) : nullptr;
}

bool BagModel::isRuneSlotOpen(int slot, int runeSlot) const {
    if (!getEquipByPos(slot)) return false;
    const auto step = getFuWenOpenLev(slot, runeSlot);
    // A slot that opens at step 4 is closed at step 3 and open from 4 on. One without a table
    // entry counts as closed.
    return step && *step <= roleStep();
}

// Exterior equipment

std::vector<ItemRecord> BagModel::getExteriorEquip(int type) const {
    std::vector<ItemRecord> pieces = getItemsByType(type);
    std::erase_if(pieces, [](const ItemRecord& each) { return each.row().group != config::ITEMTYPE_EXTERIOR; });
    return pieces;
}

const proto::U16019* BagModel::getExteriorEquipedItem(int line) const {
    return lookUp(_exteriorEquip, line);
}

std::optional<ItemInfo> BagModel::findWornExterior(const config::ItemRow& row) const {
    const proto::U16019* worn = row.line() == 0 ? nullptr : getExteriorEquipedItem(row.line());
    if (!worn) return {};
    const auto piece = std::ranges::find(worn->items, row.linePosition(), &proto::ItemEntry::pos);
    if (piece == worn->items.end()) return {};
    // Returned by value, so it stays good when the line's next message replaces the list.
    return *piece;
}

// Gathers the bonuses of the piece's line first, then counts the worn pieces. Empty for a piece of
// another tier or a line without set bonuses.
std::optional<ExteriorSuit> BagModel::checkExteriorSuit(const ItemRecord& piece) const {
    const int line = piece.row().line();
    ExteriorSuit suit;
    for (const auto& [key, row] : config::EqmSmelterData.suit) {
        if (key.find("grown") != std::string::npos && row.type.line == line && row.type.stage == kSuitStage) {
            // Several rows may need the same number of pieces; their bonuses are kept side by
            // side.
            suit.info[row.value].push_back(row.attr);
        }
    }
    if (piece.row().tier() != kSuitStage || suit.info.empty()) return {};

    // The map is ordered, so its last key is the largest requirement: bonuses at 2, 4 and 6 pieces
    // give a total of 6.
    suit.total = suit.info.rbegin()->first;
    if (const proto::U16019* worn = getExteriorEquipedItem(line)) {
        for (const proto::ItemEntry& each : worn->items) {
            // The comparison adds 1 or 0. `at` relies on initExteriorEquipedItem having dropped
            // pieces without a row.
            suit.count += config::ItemData.DATA1.at(each.base_id).tier() == kSuitStage;
        }
    }
    return suit;
}

}  // namespace game
