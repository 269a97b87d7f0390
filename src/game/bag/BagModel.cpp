// How the server's messages change the model.
#include "game/bag/BagModel.h"

#include <algorithm>

#include "game/bag/BagEvent.h"
#include "game/base/NoticeEvent.h"

namespace game {
namespace {

/// Far above any real stack, and low enough that no sum of stacks overflows.
constexpr int64_t kLargestStack = int64_t{1} << 40;

// Empty when no record can be made of the entry. A negative quantity becomes 0 and one above
// kLargestStack becomes that limit. What enters _items comes through here, so the sums in the
// counters start from bounded numbers.
std::optional<ItemRecord> toRecord(const proto::ItemEntry& entry) {
    auto record = ItemRecord::from(entry);
    if (record) record->quantity = std::clamp<int64_t>(record->quantity, 0, kLargestStack);
    return record;
}

// The show_notice column matters for two gift types only: a Costly or Random gift with 0 there
// stays silent, while other gifts are offered whatever it holds.
bool isOfferedAsGift(const config::ItemRow& row) {
    const auto type = static_cast<GiftType>(row.type);
    const bool isSilent = (type == GiftType::Costly || type == GiftType::Random) && row.show_notice == 0;
    return row.group == config::ITEMTYPE_GIFT && !isSilent;
}

void checkArrival(const ItemRecord& record, bool isGain) {
    if (isGain && isOfferedAsGift(record.row())) {
        sys::fire(NoticeEvent::ADD_GIFT_BAG_PANEL_NOTICE, {record.id, record.base_id, record.quantity});
    }
    sys::fire(BagEvent::ITEM_ARRIVED, record);
}

}  // namespace

void BagModel::initData(const proto::U16001& message) {
    // This must come first: it compares the message with _counters, which are emptied below.
    const std::unordered_set<int64_t> grown = grownIn(message);
    _volume = message.volume;
    // The cells point into _items, so both are emptied together. Worn and exterior equipment
    // stays, as other messages bring it.
    _containers = {};
    _items.clear();
    _idsByBaseId.clear();
    _idsByType.clear();
    _counters.clear();
    _lateList.clear();
    // Growth is judged by base id, so when one copy has grown, the other copies of that base id
    // count as gains too.
    for (const proto::ItemEntry& entry : message.items) add(entry, grown.contains(entry.base_id));
    sys::fire(BagEvent::ITEM_INITED);
}

// Sums the copies before comparing, so merging stacks is no growth: 5 and 3 held against one
// loaded stack of 8 gives nothing, a stack of 9 gives the base id.
std::unordered_set<int64_t> BagModel::grownIn(const proto::U16001& message) const {
    std::unordered_map<int64_t, int64_t> loaded;
    for (const proto::ItemEntry& entry : message.items) {
        if (const auto record = toRecord(entry)) loaded[record->base_id] += record->quantity;
    }
    std::unordered_set<int64_t> grown;
    for (const auto& [baseId, quantity] : loaded) {
        const auto held = _counters.find(baseId);
        if (held == _counters.end() || held->second.num < quantity) grown.insert(baseId);
    }
    return grown;
}

std::vector<ItemInfo> BagModel::refreshData(const proto::U16002& message) {
    std::vector<ItemInfo> changes;
    if (message.storagetype != config::STORAGETYPE_BAG) return changes;
    for (const proto::ItemEntry& entry : message.items) {
        const auto held = _items.find(entry.id);
        const auto record = toRecord(entry);
        if (held == _items.end() || !record) continue;

        // Taken before the held record is overwritten below: a stack going from 10 to 7 gives -3.
        const int64_t change = record->quantity - held->second.quantity;
        if (record->base_id == held->second.base_id) {
            // The old record leaves first, because displace reads its old cell, quantity and bind
            // flag. Overwriting in place keeps the copy's rank in the order of arrival, which
            // insert would move to the end.
            displace(held->second);
            place(held->second = *record);
        } else {
            insert(*record);
        }
        // A copy that has only moved to another cell is updated above but neither announced nor
        // returned.
        if (change == 0) continue;
        checkArrival(*record, true);
        changes.emplace_back(record->base_id, change, record->bind);
    }
    return changes;
}

void BagModel::addData(const proto::U16003& message) {
    if (message.storagetype != config::STORAGETYPE_BAG) return;
    for (const proto::ItemEntry& entry : message.items) add(entry);
}

void BagModel::removeData(const proto::U16004& message) {
    if (message.storage != config::STORAGETYPE_BAG) return;
    for (const proto::U16004::Item& item : message.items) erase(item.id);
}

void BagModel::setEquipList(const std::vector<ItemInfo>& pieces) {
    // Slots that the list doesn't name keep their piece; a named one is replaced.
    for (const ItemInfo& piece : pieces) {
        if (auto record = ItemRecord::from(piece))
            _equipList.insert_or_assign(piece.pos, EquipRecord(std::move(*record)));
    }
}

void BagModel::removeEquipList(const std::vector<ItemInfo>& pieces) {
    // Matches by copy id, not by slot, so a new piece that already took the slot stays.
    std::erase_if(_equipList,
                  [&](const auto& slot) { return std::ranges::count(pieces, slot.second.id, &ItemInfo::id) > 0; });
}

void BagModel::initExteriorEquipedItem(const proto::U16019& message) {
    proto::U16019 known = message;
    // checkExteriorSuit looks up the row of each piece kept here and counts on finding it.
    std::erase_if(known.items, [](const proto::ItemEntry& entry) { return !ItemRecord::from(entry); });
    _exteriorEquip[known.type] = known;
    sys::fire(BagEvent::EXTERIOR_EQUIP_LIST, known);
}

void BagModel::resetLateList() {
    _lateList.clear();
    for (auto& [id, record] : _items) {
        record.renew();
        // The list holds copies, so it stays as it is when items leave the bag, until the next
        // reset or full load.
        if (record.tag == ItemRecord::Tag::Late) _lateList.push_back(record);
    }
}

void BagModel::add(const proto::ItemEntry& entry, bool isGain) {
    if (auto record = toRecord(entry)) checkArrival(insert(std::move(*record)), isGain);
}

const ItemRecord& BagModel::insert(ItemRecord record) {
    // An id that is already held is taken out first, or it would be counted and listed twice.
    erase(record.id);
    const ItemRecord& held = _items[record.id] = std::move(record);
    _idsByBaseId[held.base_id].push_back(held.id);
    _idsByType[held.row().type].push_back(held.id);
    place(held);
    return held;
}

void BagModel::erase(uint32_t id) {
    const auto held = _items.find(id);
    if (held == _items.end()) return;
    const ItemRecord& record = held->second;
    // The record is read here and for the lists below, so it leaves _items last. Emptied id lists
    // and zero counters remain behind.
    displace(record);
    std::erase(_idsByBaseId[record.base_id], id);
    std::erase(_idsByType[record.row().type], id);
    _items.erase(held);
}

void BagModel::place(const ItemRecord& record) {
    const auto own = static_cast<size_t>(record.row().bag);
    // The front container holds everything. A row whose `bag` is outside the array is found only
    // there.
    _containers.front()[record.pos] = &record;
    if (own < _containers.size()) _containers[own][record.pos] = &record;
    count(record, record.quantity);
}

void BagModel::displace(const ItemRecord& record) {
    for (Cells& cells : _containers) {
        // Another record may have moved in already, as when two trade cells in one message.
        const auto cell = cells.find(record.pos);
        if (cell != cells.end() && cell->second == &record) cells.erase(cell);
    }
    // Takes out what place put in, so quantity and bind must not change between the two calls.
    count(record, -record.quantity);
}

// Bind 1 counts as bound and any other value as free, so num stays the sum of bNum and fNum.
void BagModel::count(const ItemRecord& record, int64_t quantity) {
    Counter& counter = _counters[record.base_id];
    counter.num += quantity;
    (record.bind == 1 ? counter.bNum : counter.fNum) += quantity;
}

}  // namespace game
