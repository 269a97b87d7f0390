/*
 * Keeps what the server has said of each operated event, and derives from it which rows can be
 * claimed and which events show a red dot. A description and the player's record can come in
 * either order, so both paths run the same merge and recompute steps, which return early until the
 * other half is there. Merging marks what has been taken and recomputing decides what can be taken
 * now, so the merge goes first. A claim's answer changes the stored state at once and recomputes
 * from it. The red flags are kept by event and reported by group.
 */
#include "game/operateActivity/OperateActivityModel.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "game/bag/BagCtrl.h"
#include "game/base/Hud.h"
#include "game/hongbao/HongBaoCtrl.h"
#include "game/operateActivity/OperateActivityEvent.h"
#include "game/operateActivity/OperateActivityTypes.h"
#include "game/operateActivity/OperateModelHelpers.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "sys/Time.h"

namespace game {
namespace {

using namespace OperateActivityType;
using namespace operate_model;

// Reads `type` and `value` as literals once, since either may be a number or a list. The player's
// side of the row, such as `his` and `canGet`, is not part of the message and is filled in by
// prepare.
OperateRow decoded(const proto::ActRow& row) {
    return {.lib_id = row.lib_id,
            .type = literalOf(row.type),
            .value = literalOf(row.value),
            .loss = row.loss,
            .gain = row.gain,
            .desc = row.desc,
            .day = row.day};
}

OperateRow decoded(const proto::TimedBagRow& row) {
    OperateRow decoded{.lib_id = row.lib_id,
                       .type = literalOf(row.type),
                       .value = literalOf(row.value),
                       .loss = row.loss,
                       .gain = row.gain,
                       .desc = row.desc,
                       .day = row.day};
    decoded.sale_img = row.sale_img;
    decoded.before_price = row.before_price;
    return decoded;
}

/// The items of a recharge or consume gift's `desc`: a literal list of {base_id, bind, num}.
std::vector<proto::ActItem> giftItemsOf(const std::string& desc) {
    std::vector<proto::ActItem> items;
    // The parts are indexed from 1: {1001, 1, 5} becomes base id 1001, bound, quantity 5.
    for (const Value& triple : literalOf(desc).elements()) {
        const auto baseId = wholeNumberOf(triple[1]);
        const auto bind = wholeNumberOf(triple[2]);
        const auto num = wholeNumberOf(triple[3]);
        // A bad entry is dropped alone and the rest of the gift stays. The upper bounds keep the
        // casts below from wrapping. A quantity of 0 passes, and a bind that is missing or not 1
        // counts as unbound.
        if (!baseId || !num || *baseId <= 0 || *baseId > UINT32_MAX || *num < 0 || *num > UINT32_MAX) continue;
        items.push_back({.base_id = static_cast<uint32_t>(*baseId),
                         .bind = static_cast<uint8_t>(bind == 1 ? 1 : 0),
                         .quantity = static_cast<uint32_t>(*num)});
    }
    return items;
}

int64_t gold() {
    return MainRoleVo::instance->assets_gold;
}

bool anyCanGet(const std::vector<OperateRow>& rows) {
    return std::ranges::any_of(rows, &OperateRow::canGet);
}

/// The value of the first progress entry; 0 without one.
int64_t firstValueOf(const proto::U30804* record) {
    // Turns both a missing record and an empty progress list into 0, so the getters built on it
    // need no check of their own.
    return record && !record->list.empty() ? record->list.front().value : 0;
}

/// Whether the bag holds every cost of an exchange.
bool holdsCostsOf(const OperateRow& row) {
    // True for an empty cost list, so an exchange without costs depends only on the exchanges
    // left.
    return std::ranges::all_of(row.loss, [](const proto::ActItem& cost) {
        return BagCtrl::instance->getItemNum(cost.base_id) >= cost.quantity;
    });
}

}  // namespace

std::optional<int64_t> wholeNumberOf(const Value& value) {
    // Refuses instead of rounding: 3 gives 3, while 3.5, a list or an infinity gives nothing.
    // Callers treat nothing as a target that cannot be met.
    if (!value.isNumber()) return std::nullopt;
    const double number = value.asNumber();
    // Beyond 2^53 a double holds no exact whole number; such a target is out of any real range.
    if (!std::isfinite(number) || number != std::floor(number) || std::abs(number) > 9007199254740992.0)
        return std::nullopt;
    return static_cast<int64_t>(number);
}

std::optional<int64_t> firstNumberOf(const Value& value) {
    // The list {5, 2} gives 5, and so does a plain 5.
    return value.isMap() ? wholeNumberOf(value[1]) : wholeNumberOf(value);
}

std::optional<int64_t> OperateRow::typeNumber() const {
    return wholeNumberOf(type);
}

std::optional<int64_t> OperateRow::valueNumber() const {
    return wholeNumberOf(value);
}

// Open list ---------------------------------------------------------------------------------------------------------

void OperateActivityModel::addOpenUpData(const std::vector<proto::ActTerm>& list) {
    _openUpList.insert(_openUpList.end(), list.begin(), list.end());
}

std::optional<proto::ActTerm> OperateActivityModel::getOpenAcTimeData(uint32_t actId) const {
    // The first entry wins if the list holds the id more than once.
    const auto found = std::ranges::find(_openUpList, actId, &proto::ActTerm::id);
    if (found == _openUpList.end()) return std::nullopt;
    return *found;
}

int64_t OperateActivityModel::getActStartTime(uint32_t actId) const {
    const auto entry = getOpenAcTimeData(actId);
    return entry ? entry->start_time : 0;
}

int64_t OperateActivityModel::getActEndTime(uint32_t actId) const {
    const auto entry = getOpenAcTimeData(actId);
    return entry ? entry->end_time : 0;
}

bool OperateActivityModel::getActOpenState(uint32_t actId) const {
    const auto entry = getOpenAcTimeData(actId);
    // An event that is not listed counts as closed, and so does one whose end equals the server's
    // clock.
    return entry && entry->end_time > sys::Time::instance->getServerTime();
}

// Descriptions and data ---------------------------------------------------------------------------------------------

void OperateActivityModel::setCfgData(const proto::U30891& config) {
    _cfgData.insert_or_assign(config.act_id, config);
    if (typeOf(config.act_id) == ACT_MARRY_TASK) setMarryRedStatus(config.act_id, true);
}

const proto::U30891* OperateActivityModel::getCfgData(uint32_t actId) const {
    return findIn(_cfgData, actId);
}

void OperateActivityModel::setActCfgData(uint32_t actId, const proto::U30851& config) {
    // A new description replaces the old one whole, and with it the claim marks on its rows.
    // prepare brings them back from the stored record, so it has to run after the rows are filled.
    OperateConfig& stored = _serverCfgData[actId] = {.act_id = actId};
    for (const proto::ActRow& row : config.libs) stored.libs.push_back(decoded(row));
    if (typeOf(actId) == ACT_CROSS_TUANGOU) regroupTuanGou(actId, config);
    prepare(actId);
}

void OperateActivityModel::setActCfgData(uint32_t actId, const proto::U30855& config) {
    OperateConfig& stored = _serverCfgData[actId] = {.act_id = actId};
    for (const proto::TimedBagRow& row : config.libs) stored.libs.push_back(decoded(row));
    prepare(actId);
}

void OperateActivityModel::prepare(uint32_t actId) {
    // at() throws for an unknown event, so this may only be called once setActCfgData has made the
    // entry.
    OperateConfig& config = _serverCfgData.at(actId);
    // Catches up with a record that came before the description. If there is none yet, the steps
    // return, and the record's own setter runs them later. Where rows carry claim marks the merge
    // comes first, because the recompute step may read `his`.
    switch (typeOf(actId)) {
        case ACT_LOGIN_GIFT: return checkLoginGiftCanGet(actId);
        case ACT_ITEM_EXCHANGE: return checkAllItemCanExchange(actId);
        case ACT_GUILD_TASK: return checkGuildRed(actId);
        case ACT_TIMEDBAG: return mergeTimedBag(actId);
        case ACT_TOTALCHARGE: mergeClaimed(actId); return recomputeCharge(actId, false);
        case ACT_RECHARGE: mergeClaimed(actId); return recomputeCharge(actId, true);
        case ACT_TASKGIFT: mergeClaimed(actId); return recomputeTaskGift(actId);
        case ACT_YUANBAO_JIFEN: mergeJifen(actId); return recomputeJifen(actId);
        case ACT_CROSS_TUANGOU: return checkCrossTuanGouRed(actId);
        case ACT_RECHARGE_GIFT:
        case ACT_CONSUME_GIFT:
            // Each row's items replace the last's, so the last row's stand for the gift.
            for (const OperateRow& row : config.libs) config.gain = giftItemsOf(row.desc);
            return checkChargeGiftRedPoint(actId);
        default: return;
    }
}

const OperateConfig* OperateActivityModel::getActCfgData(uint32_t actId) const {
    return findIn(_serverCfgData, actId);
}

// The pointer reaches into the stored description, so it must not be kept past the event's next
// setActCfgData, which replaces the rows.
const std::vector<OperateRow>* OperateActivityModel::rowsOf(uint32_t actId) const {
    const OperateConfig* config = getActCfgData(actId);
    return config ? &config->libs : nullptr;
}

const OperateRow* OperateActivityModel::rowOf(uint32_t actId, uint32_t lib) const {
    const std::vector<OperateRow>* rows = rowsOf(actId);
    if (!rows) return nullptr;
    const auto found = std::ranges::find(*rows, lib, &OperateRow::lib_id);
    return found == rows->end() ? nullptr : &*found;
}

OperateRow* OperateActivityModel::rowOf(uint32_t actId, uint32_t lib) {
    // The const overload does the search. Casting its result is allowed because this overload runs
    // only on a model that is not const, so the row is not a const object.
    return const_cast<OperateRow*>(std::as_const(*this).rowOf(actId, lib));
}

bool OperateActivityModel::setServerData(const proto::U30804& record) {
    // Tested before the store, which would hide the answer. The controller stores a record before
    // the kind's setter stores it again, so in that second call this is false.
    const bool isNew = !_serverData.contains(record.id);
    _serverData.insert_or_assign(record.id, record);
    return isNew;
}

const proto::U30804* OperateActivityModel::getServerData(uint32_t actId) const {
    return findIn(_serverData, actId);
}

proto::U30804* OperateActivityModel::recordOf(uint32_t actId) {
    return findIn(_serverData, actId);
}

std::optional<uint16_t> OperateActivityModel::getNowDay(uint32_t actId) const {
    const proto::U30804* record = getServerData(actId);
    return record ? std::optional(record->now) : std::nullopt;
}

// Red dots ----------------------------------------------------------------------------------------------------------

bool OperateActivityModel::getRedPointData(uint32_t actId) const {
    const auto found = _redPointData.find(actId);
    // An event that has not been checked yet has no entry and shows no dot.
    return found != _redPointData.end() && found->second;
}

void OperateActivityModel::checkOpenAcPanelRedPoint() const {
    // A group's flag is true if one of its events' flags is: true and false in group 3 fire (3,
    // true) once. Groups whose flags are all false are fired as well, so that their dots go out.
    // An event without a display is left out, because its group is unknown.
    std::map<int, bool> groups;
    for (const auto& [actId, flag] : _redPointData) {
        const proto::U30891* config = getCfgData(actId);
        if (!config) continue;
        groups[config->group] |= flag;
    }
    for (const auto& [group, isShow] : groups) sys::fire(MainEvent::SYNC_OPERATE_ICON_RED, group, isShow);
}

// Login gift --------------------------------------------------------------------------------------------------------

void OperateActivityModel::setLoginGiftData(const proto::U30804& record) {
    // Store, derive, then announce: a listener finds both the record and the flag in their new
    // state.
    setServerData(record);
    recomputeLoginGift(record.id);
    sys::fire(OperateActivityEvent::SYNC_LOGIN_GIFT_DATA, record.id);
}

void OperateActivityModel::setLoginGiftStatus(uint32_t actId, const proto::U30806& claim) {
    proto::U30804* record = recordOf(actId);
    if (!record) return;
    // This kind keeps its claims in the record and not on the rows, so the claim is added there.
    // Without a record there is nothing to amend, and no event is fired.
    record->his.push_back({.lib = claim.lib});
    recomputeLoginGift(actId);
    sys::fire(OperateActivityEvent::SYNC_LOGIN_GIFT_DATA, actId);
}

void OperateActivityModel::checkLoginGiftCanGet(uint32_t actId) {
    recomputeLoginGift(actId);
}

void OperateActivityModel::recomputeLoginGift(uint32_t actId) {
    constexpr int kLoginReward = 0;
    constexpr int kRechargeReward = 1;
    const proto::U30804* record = getServerData(actId);
    const std::vector<OperateRow>* rows = rowsOf(actId);
    if (!record || !rows) return;
    // One unclaimed row is enough for the dot. A login row can be claimed at once, and a recharge
    // row once the charge reaches its value. A type that is neither, or no whole number, equals
    // neither constant and never lights the dot.
    const bool any = std::ranges::any_of(*rows, [&](const OperateRow& row) {
        if (hasLib(record->his, row.lib_id)) return false;
        const auto kind = row.typeNumber();
        return kind == kLoginReward || (kind == kRechargeReward && checkLoginGiftCharge(actId, row.value));
    });
    setRedPointData(actId, any);
}

bool OperateActivityModel::checkLoginGiftGetStatus(uint32_t actId, uint32_t lib) const {
    const proto::U30804* record = getServerData(actId);
    return record && hasLib(record->his, lib);
}

bool OperateActivityModel::checkLoginGiftCharge(uint32_t actId, const Value& value) const {
    const proto::U30804* record = getServerData(actId);
    const auto needed = wholeNumberOf(value);
    if (!record || !needed) return false;
    // The entries are tested one by one and not added up: with values 50 and 300 a row that needs
    // 200 passes, with 150 and 100 it does not.
    return std::ranges::any_of(record->list, [&](const proto::ActProgress& entry) { return entry.value >= *needed; });
}

// Item exchange -----------------------------------------------------------------------------------------------------

void OperateActivityModel::setItemExchangeData(const proto::U30804& record) {
    setServerData(record);
    checkAllItemCanExchange(record.id);
    sys::fire(OperateActivityEvent::SYNC_ITEM_EXCHANGE_DATA, record.id);
}

void OperateActivityModel::setItemExchangeStatus(uint32_t actId, const proto::U30806& claim) {
    proto::U30804* record = recordOf(actId);
    if (!record) return;
    for (proto::ActProgress& entry : record->list) {
        // For an exchange, `type` holds the row's id and `value` the exchanges left. One is taken
        // off here without waiting for the next record, and the test stops the count at 0.
        if (entry.type == claim.lib && entry.value > 0) --entry.value;
    }
    checkAllItemCanExchange(actId);
    sys::fire(OperateActivityEvent::SYNC_ITEM_EXCHANGE_DATA, actId);
}

int64_t OperateActivityModel::getItemExchangeNum(uint32_t actId, uint32_t lib) const {
    const proto::U30804* record = getServerData(actId);
    if (!record) return 0;
    const auto found = std::ranges::find(record->list, lib, &proto::ActProgress::type);
    // A row that the record does not name has none left and cannot be exchanged.
    return found == record->list.end() ? 0 : found->value;
}

bool OperateActivityModel::checkItemCanExchange(uint32_t actId, uint32_t lib) const {
    const OperateRow* row = rowOf(actId, lib);
    return row && getItemExchangeNum(actId, lib) > 0 && holdsCostsOf(*row);
}

void OperateActivityModel::checkAllItemCanExchange(uint32_t actId) {
    const std::vector<OperateRow>* rows = rowsOf(actId);
    const proto::U30804* record = getServerData(actId);
    if (!rows || !record) return;
    // The exchanges left by row, read once: this runs at every change of the bag, however many rows the server sends.
    std::unordered_map<uint32_t, uint32_t> left;
    // try_emplace keeps the first entry of a repeated id, just as the search in getItemExchangeNum
    // finds the first, so the dot and the single rows agree.
    for (const proto::ActProgress& entry : record->list) left.try_emplace(entry.type, entry.value);
    setRedPointData(actId, std::ranges::any_of(*rows, [&](const OperateRow& row) {
                        const auto found = left.find(row.lib_id);
                        // The count is tested before the costs, which spares the bag's lookups for
                        // rows that are used up.
                        return found != left.end() && found->second > 0 && holdsCostsOf(row);
                    }));
}

// Timed gift bags ---------------------------------------------------------------------------------------------------

void OperateActivityModel::setTimedBagData(const proto::U30824& bought) {
    // Purchases of timed bags come in a message of their own and are kept apart from the other
    // records. The update is fired even while the description is missing; the description's own
    // arrival merges again but fires nothing.
    _timedBagData.insert_or_assign(bought.id, bought);
    mergeTimedBag(bought.id);
    sys::fire(OperateActivityEvent::TIMEDBAG_UPDATE, bought.id);
}

void OperateActivityModel::mergeTimedBag(uint32_t actId) {
    const proto::U30824* bought = findIn(_timedBagData, actId);
    const OperateConfig* config = getActCfgData(actId);
    if (!bought || !config) return;
    std::unordered_map<uint32_t, const proto::U30824::Bought*> boughtByLib;
    for (const proto::U30824::Bought& each : bought->his) boughtByLib.try_emplace(each.lib, &each);
    for (OperateRow& row : _serverCfgData.at(actId).libs) {
        // Both marks are reset first, so the merge can be repeated on the same rows.
        row.his = false;
        row.num.reset();
        const auto limit = row.valueNumber();
        const auto entry = boughtByLib.find(row.lib_id);
        if (limit && *limit > 0 && entry != boughtByLib.end()) {
            // With a limit of 5 and 3 bought, 2 are left; with 5 bought, 0 are left and the row is
            // used up. A row without a positive limit, or one not bought yet, keeps `num` empty
            // and stays open.
            row.num = *limit - entry->second->count;
            row.his = *row.num <= 0;
        }
        const proto::ActItem* price = firstOf(row.loss);
        // Takes the first cost as the price in gold. A row without a price cannot be got, and gold
        // equal to the price is enough.
        row.canGet = price && price->quantity <= gold() && !row.his;
    }
}

void OperateActivityModel::getTimeBagAwardResult(uint32_t actId, const proto::U30806& claim) {
    OperateRow* row = rowOf(actId, claim.lib);
    if (!row) return;
    if (const auto limit = row->valueNumber(); limit && *limit > 0) {
        // An empty `num` means that no purchase was merged, so the count starts from the full
        // limit: a limit of 5 gives 4 after the first purchase. Rows without a positive limit are
        // not counted.
        row->num = row->num.value_or(*limit) - 1;
        row->his = *row->num <= 0;
    }
    const proto::ActItem* price = firstOf(row->loss);
    row->canGet = price && price->quantity <= gold() && !row->his;
    sys::fire(OperateActivityEvent::TIMEDBAG_UPDATE, actId);
}

// Total charge and daily recharge -----------------------------------------------------------------------------------

void OperateActivityModel::mergeClaimed(uint32_t actId) {
    const proto::U30804* record = getServerData(actId);
    if (!record || !getActCfgData(actId)) return;
    for (OperateRow& row : _serverCfgData.at(actId).libs) {
        // Only sets the mark and does not clear it, so a claim marked by its answer stays marked
        // even if a later record does not list it. A new description starts the rows afresh.
        if (hasLib(record->his, row.lib_id)) row.his = true;
    }
}

void OperateActivityModel::recomputeCharge(uint32_t actId, bool daily) {
    const proto::U30804* record = getServerData(actId);
    if (!record || !getActCfgData(actId)) return;
    const int64_t amount = firstValueOf(record);
    // The first progress entry carries both figures: the amount in `value` and the days in `type`.
    const int64_t days = record->list.empty() ? 0 : record->list.front().type;
    std::vector<OperateRow>& rows = _serverCfgData.at(actId).libs;
    for (OperateRow& row : rows) {
        const auto needed = row.valueNumber();
        const auto daysNeeded = row.typeNumber();
        // With an amount of 300 and 2 days, a row that needs 200 and 3 days stays closed in a
        // daily event but is open in a total one, which does not look at the days. A row without a
        // whole-number target is never open.
        row.canGet = !row.his && needed && *needed <= amount && (!daily || (daysNeeded && *daysNeeded <= days));
    }
    setRedPointData(actId, anyCanGet(rows));
    // Fired on each full recompute, so a description that arrives after its record refreshes the
    // views too.
    sys::fire(daily ? OperateActivityEvent::RECHARGE_UPDATE : OperateActivityEvent::TOTALCHARGE_UPDATE, actId);
}

void OperateActivityModel::setTotalChargeData(const proto::U30804& record) {
    setServerData(record);
    mergeClaimed(record.id);
    recomputeCharge(record.id, false);
}

void OperateActivityModel::getTotalChargeAwardResult(uint32_t actId, const proto::U30806& claim) {
    // The mark goes on before the recompute, which then takes `canGet` from the row and puts the
    // dot out if no other row is open. An unknown row changes nothing, but the recompute still
    // runs.
    if (OperateRow* row = rowOf(actId, claim.lib)) row->his = true;
    recomputeCharge(actId, false);
}

int64_t OperateActivityModel::getTotalChargeValue(uint32_t actId) const {
    return firstValueOf(getServerData(actId));
}

void OperateActivityModel::setRechargeData(const proto::U30804& record) {
    setServerData(record);
    mergeClaimed(record.id);
    recomputeCharge(record.id, true);
}

void OperateActivityModel::getRechargeAwardResult(uint32_t actId, const proto::U30806& claim) {
    // The same steps as for a total charge, with the days tested as well.
    if (OperateRow* row = rowOf(actId, claim.lib)) row->his = true;
    recomputeCharge(actId, true);
}

int64_t OperateActivityModel::getHisDay(uint32_t actId) const {
    const proto::U30804* record = getServerData(actId);
    // The same figure that recomputeCharge compares with the rows' `type`; 0 without progress.
    return record && !record->list.empty() ? record->list.front().type : 0;
}

int64_t OperateActivityModel::getChargeValue(uint32_t actId) const {
    return firstValueOf(getServerData(actId));
}

// Task gift ---------------------------------------------------------------------------------------------------------

void OperateActivityModel::setTaskGiftServerData(uint32_t, const proto::U30804& record) {
    setServerData(record);
    recomputeTaskGift(record.id);
}

void OperateActivityModel::getTaskGiftAwardResult(uint32_t actId, const proto::U30806& claim) {
    if (OperateRow* row = rowOf(actId, claim.lib)) row->his = true;
    mergeClaimed(actId);
    recomputeTaskGift(actId);
}

std::optional<int64_t> OperateActivityModel::getCfgTypeByValue(uint32_t actId, const Value& type) const {
    const proto::U30804* record = getServerData(actId);
    if (!record) return std::nullopt;
    // A row's type is a kind alone or a list of kind and day: 7 matches the first entry of kind 7
    // whatever its day, while {7, 2} matches only one whose day is 2.
    const auto kind = firstNumberOf(type);
    if (!kind) return std::nullopt;
    const auto day = type.isMap() ? wholeNumberOf(type[2]) : std::nullopt;
    // A list without a usable day is refused, since it would otherwise match an entry of any day.
    if (type.isMap() && !day) return std::nullopt;
    for (const proto::ActProgress& entry : record->list) {
        if (entry.type == *kind && (!day || entry.day == *day)) return entry.value;
    }
    return std::nullopt;
}

void OperateActivityModel::recomputeTaskGift(uint32_t actId) {
    if (!getServerData(actId) || !getActCfgData(actId)) return;
    std::vector<OperateRow>& rows = _serverCfgData.at(actId).libs;
    for (OperateRow& row : rows) {
        const auto progress = getCfgTypeByValue(actId, row.type);
        if (!progress) continue;
        const auto needed = row.valueNumber();
        // Progress equal to the target is enough: a row that needs 10 opens at 10, unless it has
        // been claimed.
        row.canGet = needed && *needed <= *progress && !row.his;
    }
    setRedPointData(actId, anyCanGet(rows));
    sys::fire(OperateActivityEvent::TASTGIFT_UPDATE, actId);
}

// Points exchange ---------------------------------------------------------------------------------------------------

void OperateActivityModel::setJifenData(const proto::U30804& record) {
    setServerData(record);
    mergeJifen(record.id);
    recomputeJifen(record.id);
}

void OperateActivityModel::getJifenAwardResult(uint32_t actId, const proto::U30806& claim) {
    if (OperateRow* row = rowOf(actId, claim.lib)) row->his = true;
    recomputeJifen(actId);
}

int64_t OperateActivityModel::getJifenHisNum(uint32_t actId, uint32_t lib) const {
    const proto::U30804* record = getServerData(actId);
    if (!record) return 0;
    // This kind uses the progress fields in its own way: `day` holds the row's id and `type` the
    // times that it was taken. The points are the `value` of the first entry.
    const auto found = std::ranges::find(record->list, lib, &proto::ActProgress::day);
    return found == record->list.end() ? 0 : found->type;
}

int64_t OperateActivityModel::getJifenValue(uint32_t actId) const {
    return firstValueOf(getServerData(actId));
}

void OperateActivityModel::mergeJifen(uint32_t actId) {
    const proto::U30804* record = getServerData(actId);
    if (!record || !getActCfgData(actId)) return;
    for (OperateRow& row : _serverCfgData.at(actId).libs) {
        const auto entry = std::ranges::find(record->list, row.lib_id, &proto::ActProgress::day);
        const auto limit = row.valueNumber();
        // Sets the mark either way, unlike mergeClaimed. With a limit of 3, a row taken 3 times is
        // used up and one taken twice is not; without an entry or a limit it is never used up.
        row.his = entry != record->list.end() && limit && *limit <= entry->type;
    }
}

void OperateActivityModel::recomputeJifen(uint32_t actId) {
    const proto::U30804* record = getServerData(actId);
    if (!record || !getActCfgData(actId)) return;
    const int64_t points = firstValueOf(record);
    std::vector<OperateRow>& rows = _serverCfgData.at(actId).libs;
    for (OperateRow& row : rows) {
        const auto needed = row.typeNumber();
        const auto limit = row.valueNumber();
        const auto entry = std::ranges::find(record->list, row.lib_id, &proto::ActProgress::day);
        const bool enoughPoints = needed && points >= *needed;
        // A row's `type` is the points it needs and its `value` the limit. With 120 points, a row
        // that needs 100 and has a limit of 3 is open after 2 takes and closed after 3. A row
        // without an entry has no takes to compare, so the points alone decide.
        row.canGet = entry != record->list.end() ? limit && entry->type < *limit && enoughPoints : enoughPoints;
    }
    setRedPointData(actId, anyCanGet(rows));
    sys::fire(OperateActivityEvent::JIFEN_UPDATE, actId);
}

// Red packets -------------------------------------------------------------------------------------------------------

int64_t OperateActivityModel::getRechargeNum(uint32_t actId) const {
    return firstValueOf(getServerData(actId));
}

const proto::U30860* OperateActivityModel::getHongBaoCfgData(uint32_t actId) const {
    return findIn(_hongbaoCfgData, actId);
}

void OperateActivityModel::checkHongBaoRedPoint() {
    const int64_t now = sys::Time::instance->getServerTime();
    for (const auto& [actId, config] : _hongbaoCfgData) {
        const auto* packets = HongBaoCtrl::instance->dataModel().getMyList(actId);
        // A missing or empty list gives false, which also puts out a dot set earlier. A packet
        // that expires exactly now no longer counts.
        setRedPointData(actId, packets && std::ranges::any_of(*packets, [&](const RedPacketRecord& packet) {
                                   return packet.status == 0 && packet.expire_ts > now;
                               }));
    }
}

// Lovers' purchase --------------------------------------------------------------------------------------------------

int64_t OperateActivityModel::getBuyCount(uint32_t actId, uint32_t lib) const {
    const proto::U30804* record = getServerData(actId);
    if (!record) return 0;
    // For a lovers' purchase, `type` holds the row's id and `value` the number bought. A row that
    // is not named has been bought 0 times.
    const auto found = std::ranges::find(record->list, lib, &proto::ActProgress::type);
    return found == record->list.end() ? 0 : found->value;
}

// Recharge and consume gifts ----------------------------------------------------------------------------------------

void OperateActivityModel::setRechargeGiftServerData(const proto::U30804& record) {
    setServerData(record);
    RechargeGiftRecord gift{.record = record};
    for (const proto::ActProgress& entry : record.list) {
        // The entry with day 0 holds the claims, allowed in `type` and made in `value`; one with
        // another day holds the charge. If several entries match, the last one stands.
        if (entry.day == 0) {
            gift.maxCount = entry.type;
            gift.getNum = entry.value;
        } else {
            gift.charge = entry.value;
        }
    }
    // Stored before the check, which reads the gift back from this map.
    _rechargeGiftServerData.insert_or_assign(record.id, gift);
    checkChargeGiftRedPoint(record.id);
}

const RechargeGiftRecord* OperateActivityModel::getRechargeGiftServerData(uint32_t actId) const {
    return findIn(_rechargeGiftServerData, actId);
}

std::optional<int64_t> OperateActivityModel::getBaseNum(uint32_t actId) const {
    const std::vector<OperateRow>* rows = rowsOf(actId);
    // The first row alone speaks for the whole gift; without rows there is no number.
    return rows && !rows->empty() ? rows->front().valueNumber() : std::nullopt;
}

const std::vector<proto::ActItem>* OperateActivityModel::getRechargeGiftItemData(uint32_t actId) const {
    const OperateConfig* config = getActCfgData(actId);
    return config ? &config->gain : nullptr;
}

std::vector<uint32_t>* OperateActivityModel::getRechargeAwardData(uint32_t actId) {
    // The list is rebuilt by checkChargeGiftRedPoint, so its contents change with each check. It
    // is null until a check has had both the record and the rows.
    return findIn(_rechargeGiftAward, actId);
}

void OperateActivityModel::checkChargeGiftRedPoint(uint32_t actId) {
    const RechargeGiftRecord* gift = getRechargeGiftServerData(actId);
    const std::vector<OperateRow>* rows = rowsOf(actId);
    if (!gift || !rows) return;
    std::vector<uint32_t>& claimable = _rechargeGiftAward[actId];
    // Emptied first, so that repeated checks do not list a row twice.
    claimable.clear();
    // The claims made are the count entry's, the record's second.
    const int64_t made = gift->record.list.size() > 1 ? gift->record.list[1].value : 0;
    for (const OperateRow& row : *rows) {
        const auto perClaim = row.valueNumber();
        const auto allowed = row.typeNumber();
        // An amount of 0 or less is skipped, which also keeps the next line from dividing by zero.
        if (!perClaim || *perClaim <= 0 || !allowed) continue;
        // A charge of 300 at 100 for each claim earns 3: with 5 allowed, the row is listed after 2
        // claims and not after 3. The allowed number is a cap of its own, so with 2 allowed it is
        // not listed after 2, whatever the charge.
        if (gift->charge / *perClaim > made && made < *allowed) claimable.push_back(row.lib_id);
    }
    setRedPointData(actId, !claimable.empty());
    sys::fire(OperateActivityEvent::RECHARGE_GIFT_UPDATE, actId);
}

void OperateActivityModel::getResultAwardCallback(uint32_t actId, uint32_t lib) {
    proto::U30804* record = recordOf(actId);
    if (!record || typeOf(actId) != ACT_RECHARGE_GIFT) return;
    record->his.push_back({.lib = lib});
    // The gift holds a copy of the record, so the new claim has to be carried over to it.
    if (RechargeGiftRecord* gift = findIn(_rechargeGiftServerData, actId)) gift->record.his = record->his;
    checkChargeGiftRedPoint(actId);
}

config::Gains gainsOf(const std::vector<proto::ActItem>& items) {
    config::Gains gains;
    gains.reserve(items.size());
    for (const proto::ActItem& item : items) {
        // Order and repeated items are kept; nothing is merged.
        gains.push_back({.base_id = static_cast<int>(item.base_id), .bind = item.bind, .num = item.quantity});
    }
    return gains;
}

int64_t heldOf(const proto::ActItem& price, bool anyCopy) {
    // The bag's flag means "bound copies only" for any value it is given, so an unbound price gives none.
    constexpr int kBound = 1;
    const bool boundOnly = !anyCopy && price.bind == kBound;
    // A bound price counts bound copies only, unless `anyCopy` lifts that; in the other cases no
    // flag is passed on.
    return BagCtrl::instance->getItemNum(price.base_id, boundOnly ? std::optional<int>(kBound) : std::nullopt);
}

}  // namespace game
