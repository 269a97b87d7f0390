// The model's part for the events of targets, prizes and draws: the limited-time maps, the treasure hunt, the points
// tasks, the guild targets, the palace lord, the lovers' title, the cross-server group buy and the turntable.
#include <algorithm>

#include "game/bag/BagCtrl.h"
#include "game/guild/GuildCtrl.h"
#include "game/operateActivity/OperateActivityEvent.h"
#include "game/operateActivity/OperateActivityModel.h"
#include "game/operateActivity/OperateActivityTypes.h"
#include "game/operateActivity/OperateModelHelpers.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/title/TitleCtrl.h"
#include "util/tools/Ids.h"

namespace game {
namespace {

using namespace OperateActivityType;
using namespace operate_model;

/// The state of one row of a palace-lord event. The members' row reads the state of the event's first chief's row,
/// which reads no other, so that rows that share a lib cannot chase each other.
int palaceStatusOf(const proto::U30823& targets, const proto::U30823::Target& entry) {
    constexpr int kChief = 1, kMembers = 2, kOthers = 3;
    const Int64 first = targets.guild_id;
    const Int64 own = MainRoleVo::instance->guild_id;
    // A zero id means no guild. Without the zero test, a player outside a guild would match an
    // event that has no first guild, since both ids would be zero.
    const bool firstIsOwn = !util::Tools::idIsZero(first) && util::Tools::isSameId(first, own);
    switch (entry.type) {
        case kChief:
            if (!GuildCtrl::instance->checkSelfIsChief() || !firstIsOwn || entry.is_already == 1) return 1;
            break;
        case kMembers: {
            // The members' row waits while their chief's is still to claim, or when the event names no chief.
            const auto chief = std::ranges::find(targets.list, kChief, &proto::U30823::Target::type);
            // For an ordinary member the chief's row gives 1, so it does not hold this one back.
            // For the chief it gives 0 until it is claimed or marked is_already, and until then
            // the members' row stays closed to them. The recursion ends there, because the chief's
            // case never calls back.
            if (chief == targets.list.end() || palaceStatusOf(targets, *chief) == 0 || !firstIsOwn) return 1;
            break;
        }
        case kOthers:
            if (util::Tools::isSameId(first, own) || entry.is_attend == 0) return 1;
            break;
        default: return 1;  // A kind that the event does not know is never claimable.
    }
    // One claim closes the whole event for the player. With lib 5 in the history, row 5 gives 2
    // and an otherwise open row 6 gives 1; with an empty history both would give 0.
    if (hasLib(targets.his, entry.lib)) return 2;
    return targets.his.empty() ? 0 : 1;
}

}  // namespace

// Limited-time maps -------------------------------------------------------------------------------------------------

const proto::U30852* OperateActivityModel::getShenShouCfgData(uint32_t actId) const {
    return findIn(_shenshouCfgData, actId);
}

void OperateActivityModel::setShenShouCountDownData(const proto::U30810& countdown) {
    // A later message for the same event replaces the stored one whole. No event is fired and no
    // red point is touched here.
    _mapCountTimeData.insert_or_assign(countdown.act_id, countdown);
}

const proto::U30810* OperateActivityModel::getShenShouCountDownData(uint32_t actId) const {
    return findIn(_mapCountTimeData, actId);
}

const proto::U30857* OperateActivityModel::getSnowBossCfgData(uint32_t actId) const {
    return findIn(_sonwBossCfgData, actId);
}

// Find treasure -----------------------------------------------------------------------------------------------------

void OperateActivityModel::setTreasureCfg(const proto::U30853& config) {
    // The config has to be stored first, because checkTreasureRed takes no argument and reads the
    // map.
    _treasureCfgData.insert_or_assign(config.act_id, config);
    checkTreasureRed();
}

const proto::U30853* OperateActivityModel::getTreasureCfg(uint32_t actId) const {
    return findIn(_treasureCfgData, actId);
}

// Compares the bag as it is at the moment of the call, so the red points are only as fresh as the
// last call. If the key item asks for 5, holding 4 clears the point and holding 5 lights it.
void OperateActivityModel::checkTreasureRed() {
    for (const auto& [actId, config] : _treasureCfgData) {
        const proto::ActItem* key = firstOf(config.one_item);
        // A config without a key item clears the point, whereas the turntable's check leaves its
        // point as it was.
        setRedPointData(actId, key && BagCtrl::instance->getItemNum(key->base_id) >= key->quantity);
    }
}

const proto::U30817* OperateActivityModel::getTreasureHis(uint32_t actId) const {
    return findIn(_treasureHisData, actId);
}

// Points tasks ------------------------------------------------------------------------------------------------------

void OperateActivityModel::setIntegralCfg(const proto::U30854& config) {
    _integralCfgData.insert_or_assign(config.act_id, config);
    // The config and the record may come in either order: the check does nothing until both are
    // there, so the second arrival settles the red point.
    checkIntegralRed(config.act_id);
}

const proto::U30854* OperateActivityModel::getIntegralCfg(uint32_t actId) const {
    return findIn(_integralCfgData, actId);
}

void OperateActivityModel::setIntegralData(const proto::U30804& record) {
    // The record goes into the shared server data, from which getCurIntegral and the claim checks
    // read it, so it must be stored before the check.
    setServerData(record);
    checkIntegralRed(record.id);
}

// A claim that comes before the event's record is dropped, with no event fired. Otherwise the
// history and the red point are brought up to date before listeners are told.
void OperateActivityModel::setIntegralResult(const proto::U30821& claim) {
    proto::U30804* record = recordOf(claim.act_id);
    if (!record) return;
    // The claimed tier's id is kept as a lib, which is how checkIntegralIsGot looks it up.
    record->his.push_back({.lib = claim.id});
    checkIntegralRed(claim.act_id);
    sys::fire(OperateActivityEvent::SYNC_INTEGRAL_HIS, claim.act_id);
}

// The point total is the progress entry of type 0; other types are task ids. An empty result means
// that no total is known, which differs from a total of 0.
std::optional<int64_t> OperateActivityModel::getCurIntegral(uint32_t actId) const {
    const proto::U30804* record = getServerData(actId);
    if (!record) return std::nullopt;
    const auto found = std::ranges::find(record->list, 0U, &proto::ActProgress::type);
    return found == record->list.end() ? std::nullopt : std::optional<int64_t>(found->value);
}

// The pointer leads into the stored config, so it should not be kept across a new setIntegralCfg
// for the event.
const proto::U30854::Tier* OperateActivityModel::getIntegralCfgData(uint32_t actId, uint32_t id) const {
    const proto::U30854* config = getIntegralCfg(actId);
    if (!config) return nullptr;
    const auto found = std::ranges::find(config->gain_list, id, &proto::U30854::Tier::id);
    return found == config->gain_list.end() ? nullptr : &*found;
}

// Task progress shares its list with the point total, so a taskId of 0 would return the total's
// entry.
const proto::ActProgress* OperateActivityModel::getIntegralTargetProgress(uint32_t actId, uint32_t taskId) const {
    const proto::U30804* record = getServerData(actId);
    if (!record) return nullptr;
    const auto found = std::ranges::find(record->list, taskId, &proto::ActProgress::type);
    return found == record->list.end() ? nullptr : &*found;
}

bool OperateActivityModel::checkIntegralIsGot(uint32_t actId, uint32_t id) const {
    const proto::U30804* record = getServerData(actId);
    return record && hasLib(record->his, id);
}

// The total is tested before the history. For a tier with jifen 300, 299 points give 1, while 300
// give 0, or 2 once the tier is claimed.
int OperateActivityModel::checkIntegralStatus(uint32_t actId, uint32_t id) const {
    const proto::U30854::Tier* tier = getIntegralCfgData(actId, id);
    const auto points = getCurIntegral(actId);
    if (!tier || !points || *points < tier->jifen) return 1;
    return checkIntegralIsGot(actId, id) ? 2 : 0;
}

void OperateActivityModel::checkIntegralRed(uint32_t actId) {
    const proto::U30854* config = getIntegralCfg(actId);
    // While the config or the record is absent, the red point keeps its last state instead of
    // being cleared.
    if (!config || !getServerData(actId)) return;
    setRedPointData(actId, std::ranges::any_of(config->gain_list, [&](const proto::U30854::Tier& tier) {
                        return checkIntegralStatus(actId, tier.id) == 0;
                    }));
}

// Guild targets -----------------------------------------------------------------------------------------------------

void OperateActivityModel::setGuildData(const proto::U30822& targets) {
    _guildData.insert_or_assign(targets.act_id, targets);
    checkGuildRed(targets.act_id);
}

const proto::U30822* OperateActivityModel::getGuildData(uint32_t actId) const {
    return findIn(_guildData, actId);
}

void OperateActivityModel::setGuildHis(uint32_t actId, const proto::U30806& claim) {
    proto::U30822* targets = findIn(_guildData, actId);
    if (!targets) return;
    // The lib must be in the history before checkGuildRed runs, or the target just claimed would
    // still count as claimable and keep the point lit.
    targets->his.push_back({.lib = claim.lib});
    checkGuildRed(actId);
    sys::fire(OperateActivityEvent::SYNC_GUILD_HIS, actId);
}

const proto::U30822::Target* OperateActivityModel::getGuildTargetData(uint32_t actId, uint32_t lib) const {
    const proto::U30822* targets = getGuildData(actId);
    if (!targets) return nullptr;
    const auto found = std::ranges::find(targets->list, lib, &proto::U30822::Target::id);
    return found == targets->list.end() ? nullptr : &*found;
}

const OperateRow* OperateActivityModel::getGuildTargetCfgData(uint32_t actId, uint32_t lib) const {
    return rowOf(actId, lib);
}

bool OperateActivityModel::checkGuildIsGot(uint32_t actId, uint32_t lib) const {
    const proto::U30822* targets = getGuildData(actId);
    return targets && hasLib(targets->his, lib);
}

// Joins two sources by lib: the target the server sent, with its kind and counters, and the
// configured row, with its threshold. If either is absent the target is closed.
int OperateActivityModel::checkGuildStaus(uint32_t actId, uint32_t lib) const {
    constexpr int kFound = 1, kOfficers = 2, kMembers = 3, kLevel = 4;
    // This is a job number for getGuildJobNum, unrelated to the target kind kMembers, which has
    // the same value.
    constexpr int kElder = 3;
    const proto::U30822::Target* target = getGuildTargetData(actId, lib);
    const OperateRow* row = getGuildTargetCfgData(actId, lib);
    // This comes before the history checks, so a target whose num is 0 gives 1 even if it was
    // claimed.
    if (util::Tools::idIsZero(MainRoleVo::instance->guild_id) || !target || !row || target->num == 0) return 1;
    const GuildCtrl& guild = *GuildCtrl::instance;
    if (target->type == kFound) {
        // The founding target needs a player who both created the guild and is its chief. It is
        // settled here, without reading is_alredy or the row's value.
        if (!guild.checkIsSelfCreate() || !guild.checkSelfIsChief()) return 1;
        return checkGuildIsGot(actId, lib) ? 2 : 0;
    }
    // For the other kinds the history comes before the chief test, so a claimed target shows as
    // claimed to members who are not chief too.
    if (checkGuildIsGot(actId, lib)) return 2;
    if (target->is_alredy == 0 || !guild.checkSelfIsChief()) return 1;
    const auto threshold = firstNumberOf(row->value);
    // A row whose value yields no number can never be met, so it stays closed.
    if (!threshold) return 1;
    switch (target->type) {
        // With a threshold of 2, one elder gives 1 and two give 0; the next two kinds compare in
        // the same way.
        case kOfficers: return guild.getGuildJobNum(kElder) >= *threshold ? 0 : 1;
        case kMembers: return static_cast<int64_t>(guild.getMemberList().size()) >= *threshold ? 0 : 1;
        case kLevel: return guild.getGuildLevel() >= *threshold ? 0 : 1;
        default: return 1;
    }
}

void OperateActivityModel::checkGuildRed(uint32_t actId) {
    const std::vector<OperateRow>* rows = rowsOf(actId);
    // Both the configured rows and the targets are needed; until then the red point stays as it
    // was. A row that has no target gives 1 and cannot light it.
    if (!rows || !getGuildData(actId)) return;
    setRedPointData(actId, std::ranges::any_of(
                               *rows, [&](const OperateRow& row) { return checkGuildStaus(actId, row.lib_id) == 0; }));
}

// Palace lord -------------------------------------------------------------------------------------------------------

void OperateActivityModel::setXianGongData(const proto::U30823& targets) {
    // The key is the message's id field, unlike the guild targets, which are keyed by act_id.
    // Lookups by actId rely on the two being the same number.
    _xianGongData.insert_or_assign(targets.id, targets);
    checkXianGongRed();
}

const proto::U30823* OperateActivityModel::getXianGongData(uint32_t actId) const {
    return findIn(_xianGongData, actId);
}

void OperateActivityModel::setXianGongHis(uint32_t actId, const proto::U30806& claim) {
    proto::U30823* targets = findIn(_xianGongData, actId);
    if (!targets) return;
    // This entry also closes the event's unclaimed rows, since palaceStatusOf opens a row only
    // while the history is empty.
    targets->his.push_back({.lib = claim.lib});
    checkXianGongRed();
    sys::fire(OperateActivityEvent::SYNC_XIANGONG_HIS, actId);
}

const proto::U30823::Target* OperateActivityModel::getXianGongTargetData(uint32_t actId, uint32_t lib) const {
    const proto::U30823* targets = getXianGongData(actId);
    if (!targets) return nullptr;
    const auto found = std::ranges::find(targets->list, lib, &proto::U30823::Target::lib);
    return found == targets->list.end() ? nullptr : &*found;
}

bool OperateActivityModel::checkXianGongIsGot(uint32_t actId, uint32_t lib) const {
    const proto::U30823* targets = getXianGongData(actId);
    return targets && hasLib(targets->his, lib);
}

size_t OperateActivityModel::getXianGongHisLen(uint32_t actId) const {
    const proto::U30823* targets = getXianGongData(actId);
    return targets ? targets->his.size() : 0;
}

// First means first in the order of the received list, whatever the row's type. The result is
// empty when there is no data or no row.
std::optional<uint32_t> OperateActivityModel::getXianGongFirstID(uint32_t actId) const {
    const proto::U30823* targets = getXianGongData(actId);
    if (!targets || targets->list.empty()) return std::nullopt;
    return targets->list.front().lib;
}

// Reads only the first row of the type. Where several rows share a type, checkXianGongStatus tells
// them apart by lib.
int OperateActivityModel::getXianGongTypeStatus(uint32_t actId, int type) const {
    const proto::U30823* targets = getXianGongData(actId);
    if (!targets) return 1;
    const auto found = std::ranges::find(targets->list, type, &proto::U30823::Target::type);
    return found == targets->list.end() ? 1 : palaceStatusOf(*targets, *found);
}

int OperateActivityModel::checkXianGongStatus(uint32_t actId, uint32_t lib) const {
    const proto::U30823* targets = getXianGongData(actId);
    const proto::U30823::Target* entry = getXianGongTargetData(actId, lib);
    return targets && entry ? palaceStatusOf(*targets, *entry) : 1;
}

// Goes through the stored palace events afresh. The result depends on the player's guild and chief
// rank at the time of the call, so a change in either shows only after another call.
void OperateActivityModel::checkXianGongRed() {
    for (const auto& [actId, targets] : _xianGongData) {
        setRedPointData(actId, std::ranges::any_of(targets.list, [&](const proto::U30823::Target& entry) {
                            return palaceStatusOf(targets, entry) == 0;
                        }));
    }
}

// Lovers' title -----------------------------------------------------------------------------------------------------

void OperateActivityModel::setMarryRedStatus(uint32_t actId, bool flag) {
    const proto::U30891* config = getCfgData(actId);
    if (!config) return;
    const auto title = wholeNumberOf(literalOf(config->res_id2));
    // The range is checked before the cast to int, so a number such as 2147483648 is never
    // narrowed. Text that gives no usable id counts as a title not owned, and then the flag alone
    // decides.
    const bool owned = title && *title > 0 && *title <= INT32_MAX &&
                       TitleCtrl::instance->GetTitleInfoById(static_cast<int>(*title)) != nullptr;
    setRedPointData(actId, !owned && flag);
}

// Cross-server group buy --------------------------------------------------------------------------------------------

void OperateActivityModel::regroupTuanGou(uint32_t actId, const proto::U30851& config) {
    // Pointers are sorted so that the const config keeps its own order; they are used only within
    // this call.
    std::vector<const proto::ActRow*> rows;
    for (const proto::ActRow& row : config.libs) rows.push_back(&row);
    const auto numberIn = [](const std::string& text) { return wholeNumberOf(literalOf(text)).value_or(0); };
    // Sorting by value before grouping leaves the milestones of a group in rising order of buyers.
    // Being stable, the sort keeps rows of equal value in the order sent.
    std::ranges::stable_sort(rows, {}, [&](const proto::ActRow* row) { return numberIn(row->value); });
    // Emptying the event's groups first keeps a config that is sent again from adding its
    // milestones twice. The reference then binds to the stored map, so the loop fills it in place.
    std::map<int64_t, TuanGouGroup>& groups = _crossTuanGou[actId] = {};
    for (const proto::ActRow* row : rows) {
        const int64_t type = numberIn(row->type);
        TuanGouGroup& group = groups[type];
        group.act_id = actId;
        group.type = type;
        const auto first = [](const std::vector<proto::ActItem>& items) {
            return items.empty() ? std::nullopt : std::optional(items.front());
        };
        // The row with value "0" describes the purchase itself, and its lib_id is later passed as
        // purchaseLib. The rest are milestones: values "100", "0" and "50" of one type become a
        // purchase and milestones at 50 and 100 buyers.
        if (row->value == "0") {
            group.loss = first(row->loss);
            group.showGain = first(row->gain);
            group.discount = numberIn(row->desc);
            group.day = row->day;
            group.lib_id = row->lib_id;
        } else {
            group.gain.push_back({.buyers = numberIn(row->value), .gain = first(row->gain), .lib_id = row->lib_id});
        }
    }
}

const std::map<int64_t, TuanGouGroup>* OperateActivityModel::getCrossTuanGouCfg(uint32_t actId) const {
    return findIn(_crossTuanGou, actId);
}

// Returns the buyer count that milestones are measured against. A missing record or type counts as
// 0 buyers.
int64_t OperateActivityModel::getCrossTuanGouSrvData(uint32_t actId, int64_t type) const {
    const proto::U30804* record = getServerData(actId);
    if (!record) return 0;
    const auto found =
        std::ranges::find_if(record->list, [&](const proto::ActProgress& entry) { return entry.type == type; });
    return found == record->list.end() ? 0 : found->value;
}

bool OperateActivityModel::checkCrossTuanGouGetState(uint32_t actId, uint32_t lib) const {
    const proto::U30804* record = getServerData(actId);
    return record && hasLib(record->his, lib);
}

// The codes differ from the other checks in this model: here 0 is not yet claimable, 1 is
// claimable and 2 is claimed.
int OperateActivityModel::checkCrossTuanGouState(uint32_t actId, uint32_t milestoneLib, int64_t type,
                                                 uint32_t purchaseLib) const {
    if (checkCrossTuanGouGetState(actId, milestoneLib)) return 2;
    // The purchase and the milestone claims share one history, so having bought is itself a lib to
    // look for. Without it no number of buyers opens a milestone.
    if (!checkCrossTuanGouGetState(actId, purchaseLib)) return 0;
    const auto* groups = getCrossTuanGouCfg(actId);
    if (!groups) return 0;
    const auto group = groups->find(type);
    if (group == groups->end()) return 0;
    const auto milestone = std::ranges::find(group->second.gain, milestoneLib, &TuanGouGroup::Milestone::lib_id);
    if (milestone == group->second.gain.end()) return 0;
    // A milestone at 50 buyers gives 0 at 49 and 1 at 50.
    return getCrossTuanGouSrvData(actId, type) >= milestone->buyers ? 1 : 0;
}

void OperateActivityModel::setCrossTuanGouStatus(uint32_t actId, const proto::U30806& claim) {
    proto::U30804* record = recordOf(actId);
    if (!record) return;
    record->his.push_back({.lib = claim.lib});
    checkCrossTuanGouRed(actId);
}

void OperateActivityModel::checkCrossTuanGouRed(uint32_t actId) {
    // Fired ahead of the early return, so listeners hear of the change even when the event has no
    // groups yet.
    sys::fire(OperateActivityEvent::CROSS_TUANGOU_UPDATE, actId);
    const auto* groups = getCrossTuanGouCfg(actId);
    if (!groups) return;
    const bool any = std::ranges::any_of(*groups, [&](const auto& entry) {
        const TuanGouGroup& group = entry.second;
        return std::ranges::any_of(group.gain, [&](const TuanGouGroup::Milestone& milestone) {
            // Compares with 1, the claimable code of this check, where the other red points
            // compare with 0.
            return checkCrossTuanGouState(actId, milestone.lib_id, group.type, group.lib_id) == 1;
        });
    });
    setRedPointData(actId, any);
}

// Turntable ---------------------------------------------------------------------------------------------------------

void OperateActivityModel::setTurnTableCfgData(const proto::U30861& config) {
    // One turntable config is held at a time, not one for each event, so a new one replaces the
    // last even if its act_id differs.
    _turnTableCfgData = config;
    checkTurnTableRedPoint();
}

void OperateActivityModel::checkTurnTableRedPoint() {
    const proto::ActItem* key = firstOf(_turnTableCfgData.one_item);
    // Without a key item there is nothing to compare, and the red point is left alone.
    if (!key) return;
    setRedPointData(_turnTableCfgData.act_id, BagCtrl::instance->getItemNum(key->base_id) >= key->quantity);
}

void OperateActivityModel::setTurnTableServerData(const proto::U30804& record) {
    // Kept in a field of its own, apart from setServerData, and without a red point check, since
    // that depends on the bag and the config only.
    _turnTableServerData = record;
    sys::fire(OperateActivityEvent::TURN_TABLE_NUM, record.id);
}

}  // namespace game
