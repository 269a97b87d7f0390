/*
 * Passes the bag and the worn equipment between the server, the model and the screens. Requests to
 * use, drop or sort only send a message; the model changes when the server's messages arrive. Each
 * storage handler updates the model before it fires events, so listeners read the new state, and
 * messages for the equipment storage branch off early with events of their own. Sorting may wait
 * for a removal, which _isSort remembers between the two calls.
 */
#include "game/bag/BagCtrl.h"

#include "game/GameEvent.h"
#include "game/bag/BagEvent.h"
#include "game/bag/DiscardPanel.h"
#include "game/bag/EquipEvent.h"
#include "game/bag/ItemHooks.h"
#include "game/base/JumpRoad.h"
#include "game/base/NoticeEvent.h"
#include "game/scene/BagCount.h"

namespace game {
namespace {

const sys::ModuleRegistration<BagCtrl> kModule("bag");
const BagCountRegistration kBagCtrlBagCount([](int64_t baseId) { return BagCtrl::instance->getItemNum(baseId); });

// The largest quantity that one use request carries, 65,535; useItem() splits anything above it.
constexpr int64_t kMostPerRequest = std::numeric_limits<uint16_t>::max();
/// The most that the stepper can hold. It bounds the requests that an absurd stack would cause.
constexpr int64_t kMostPerUse = 999'999'999;

/// The newest registration's; null while none is registered.
const BagWindow* bagWindow() {
    return sys::Registry<BagWindow>::newest();
}

std::vector<ItemInfo> toItems(const std::vector<proto::ItemEntry>& entries) {
    return {entries.begin(), entries.end()};
}

void announceGain(const ItemInfo& item) {
    // Doubled braces print as single ones, so the token reads {item,[base id,bind,quantity]}.
    const std::string token = fmt::format("{{item,[{},{},{}]}}", item.base_id, item.bind, item.quantity);
    sys::fire(NoticeEvent::ADD_MSG_TO_NOTICE, {.atom = "notice_gain_notice", .msg = token});
}

void offerUse(const ItemInfo& item) {
    const config::ItemRow* row = item.findRow();
    // An item without a config row or without use conditions is never offered.
    if (row && row->use && BagCtrl::checkCondition(*row->use, item)) {
        sys::fire(BagEvent::USABLE_ITEM_GAINED, item);
    }
}

}  // namespace

BagCtrl::BagCtrl() = default;
BagCtrl::~BagCtrl() = default;

void BagCtrl::init() {
    registerGameNetCallback(&BagCtrl::onLoadStorageList);
    registerGameNetCallback(&BagCtrl::onRefreshStorageList);
    registerGameNetCallback(&BagCtrl::onAddStorageList);
    registerGameNetCallback(&BagCtrl::onRemoveStorageList);
    registerGameNetCallback(&BagCtrl::onOpenGift);
    registerGameNetCallback(&BagCtrl::onLoadExteriorEquip);
    listen(GameEvent::START_PLAY, &BagCtrl::openView);
}

void BagCtrl::openView() {
    // The window is built when the first whole bag arrives, so a later START_PLAY does not ask for
    // everything again.
    if (const BagWindow* window = bagWindow(); window && window->isBuilt()) return;
    sendGameNetProto(proto::P16000{config::STORAGETYPE_EQUIP});
    sendGameNetProto(proto::P16000{config::STORAGETYPE_BAG});
    for (int line = 1; line <= config::kGrownLineCount; ++line) sendGameNetProto(proto::P16018{proto::fit(line)});
}

void BagCtrl::showView(ItemPicker picker) {
    if (const BagWindow* window = bagWindow()) window->show(std::move(picker));
}

void BagCtrl::closeView() {
    if (const BagWindow* window = bagWindow()) window->hide();
}

// Requests

void BagCtrl::useItem(uint32_t id, int64_t baseId, int64_t quantity) {
    // An id of 0 names no copy, so nothing is sent.
    if (id == 0) return;
    int64_t left = std::min(quantity, kMostPerUse);
    // Sends the quantity in parts: 150,000 goes out as 65,535, 65,535 and 18,930. The test comes
    // after the body, so a quantity of 0 still sends one request.
    do {
        const int64_t part = std::min(left, kMostPerRequest);
        sendGameNetProto(proto::P16011{.id = id, .quantity = proto::fit(part), .base_id = proto::fit(baseId)});
        left -= part;
    } while (left > 0);
}

void BagCtrl::operateUseItem(uint32_t id, int64_t baseId, int64_t quantity) {
    const config::ItemRow* row = config::ItemData.DATA1.find(baseId);
    // Only an item whose row names a view to open is diverted from plain use; if that entry yields
    // no jump, nothing happens and nothing is sent.
    if (!row || row->openview.isAbsent()) return useItem(id, baseId, quantity);
    if (const auto jump = row->openViewJump()) Jumps::jumpToView(*jump);
}

void BagCtrl::useItemByBaseId(int64_t baseId, int64_t quantity) {
    // Puts the whole quantity on one copy's id, where useBaseIdItem() spreads it over several
    // copies.
    if (const auto id = getItemId(baseId)) useItem(*id, baseId, quantity);
}

void BagCtrl::useBaseIdItem(int64_t baseId, int64_t count) {
    // Takes from each copy in turn until the count is met. With copies of 4, 3 and 8 and a count
    // of 10, it asks for 4, 3 and 3. If the copies run out first, the rest is not requested.
    for (const ItemRecord& copy : _model.getItemListByBid(baseId)) {
        if (count <= 0) return;
        useItem(copy.id, baseId, std::min(copy.quantity, count));
        count -= copy.quantity;
    }
}

void BagCtrl::dropItem(uint32_t id) {
    sendGameNetProto(proto::P16010{.storage = config::STORAGETYPE_BAG, .id = id});
}

void BagCtrl::sortItems() {
    // The list is rebuilt first, so the choice below rests on what has expired by now. With
    // nothing expired the sort goes out at once; otherwise the discard panel opens and the sort
    // waits for onRemoveStorageList().
    _model.resetLateList();
    if (_model.getLateList().empty()) return sendSort();
    addView<DiscardPanel>().open(DiscardParam::expired(_model.getLateList()));
    _isSort = true;
}

void BagCtrl::sendSort() {
    // Cleared before sending, so one wait leads to one sort and later removals do not repeat it.
    _isSort = false;
    sendGameNetProto(proto::P16005{config::STORAGETYPE_BAG});
}

bool BagCtrl::checkCondition(const config::Conditions& use, const ItemInfo& item) {
    // Expiry is checked first: an expired item fails whatever its conditions say.
    if (item.isExpired()) return false;
    return ItemHooks::meetAll(use);
}

// Messages

void BagCtrl::onLoadStorageList(const proto::U16001& message) {
    const std::vector<ItemInfo> items = toItems(message.items);
    if (message.storage == config::STORAGETYPE_EQUIP) {
        _model.setEquipList(items);
        return sys::fire(EquipEvent::EQUIP_LIST, items);
    }
    // Must come before initData(), while the model still holds the earlier contents to compare the
    // message with.
    const std::unordered_set<int64_t> grown = _model.grownIn(message);
    _model.initData(message);
    if (const BagWindow* window = bagWindow()) window->build();
    sys::fire(BagEvent::GRID_CHANGE);
    // Offered once the bag holds them, as a prompt passes over an item that the bag does not hold.
    for (const ItemInfo& item : items) {
        if (grown.contains(item.base_id)) offerUse(item);
    }
}

void BagCtrl::onRefreshStorageList(const proto::U16002& message) {
    if (message.storagetype == config::STORAGETYPE_EQUIP) {
        const std::vector<ItemInfo> pieces = toItems(message.items);
        _model.setEquipList(pieces);
        return sys::fire(EquipEvent::EQUIP_CHANGE, pieces);
    }
    const std::vector<ItemInfo> changes = _model.refreshData(message);
    sys::fire(BagEvent::GRID_CHANGE);
    for (const ItemInfo& change : changes) {
        // Only a positive quantity counts as a gain to announce and offer; every change, gain or
        // not, still fires UPDATE_ITEM.
        if (change.quantity > 0) {
            announceGain(change);
            offerUse(change);
        }
        sys::fire(BagEvent::UPDATE_ITEM, change);
    }
}

void BagCtrl::onAddStorageList(const proto::U16003& message) {
    const std::vector<ItemInfo> items = toItems(message.items);
    if (message.storagetype == config::STORAGETYPE_EQUIP) {
        _model.setEquipList(items);
        sys::fire(EquipEvent::EQUIP_CHANGE, items);
        return sys::fire(EquipEvent::EQUIP_ADD, items);
    }
    _model.addData(message);
    sys::fire(BagEvent::GRID_CHANGE);
    for (const ItemInfo& item : items) {
        // The model has already been given the whole message; a copy without a config row just
        // gets no notice, event or offer.
        if (!item.findRow()) continue;
        announceGain(item);
        sys::fire(BagEvent::ADD_ITEM, item);
        offerUse(item);
    }
}

void BagCtrl::onRemoveStorageList(const proto::U16004& message) {
    std::vector<ItemInfo> items;
    // Only the base id and the id are filled in from the message, so listeners to a removal should
    // not rely on the other fields.
    for (const proto::U16004::Item& gone : message.items) items.emplace_back(gone.base_id).id = gone.id;
    if (message.storage == config::STORAGETYPE_EQUIP) {
        _model.removeEquipList(items);
        return sys::fire(EquipEvent::EQUIP_CHANGE, items);
    }
    _model.removeData(message);
    sys::fire(BagEvent::GRID_CHANGE);
    // Sends the sort that sortItems() put off, now that the model has dropped the removed copies.
    // Equipment removals return earlier and do not trigger it.
    if (_isSort) sendSort();
    for (const ItemInfo& item : items) {
        if (initItem(item)) sys::fire(BagEvent::REMOVE_ITEM, item);
    }
}

void BagCtrl::onOpenGift(const proto::U16013& message) {
    OpenedGift opened{.gid = message.gid};
    for (const proto::ItemEntry& entry : message.items) {
        // Entries that initItem() turns down are left out of the notice, which is fired even if
        // none remain. The bag itself is not touched here.
        if (const auto item = initItem(entry)) opened.items.push_back({item->base_id, item->bind, item->quantity});
    }
    sys::fire(NoticeEvent::ADD_GIFT_OPEN_PANEL_NOTICE, opened);
}

void BagCtrl::onLoadExteriorEquip(const proto::U16019& message) {
    _model.initExteriorEquipedItem(message);
}

}  // namespace game
