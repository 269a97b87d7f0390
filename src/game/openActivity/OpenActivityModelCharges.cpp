// The model's part for the opening events' charge windows: the first charges, the invest plan, the hundred-fold and
// the currency return, and the daily special.
#include <algorithm>

#include "game/base/Hud.h"
#include "game/openActivity/OpenActivityConst.h"
#include "game/openActivity/OpenActivityEvent.h"
#include "game/openActivity/OpenActivityModel.h"
#include "game/openActivity/OpeningModelHelpers.h"
#include "game/scene/livething/vo/MainRoleVo.h"

namespace game {
namespace {

using namespace OPENACTIVITY;
namespace State = OpeningRowState;
using namespace opening_model;

constexpr std::string_view kFirstChargeAtom = "fun_open_firstCharge";

/// The amount that a first-charge record has counted: its first progress entry's value. A record without one counts
/// nothing yet.
int64_t chargedOf(const proto::U30804& msg) {
    return msg.list.empty() ? 0 : int64_t{msg.list.front().value};
}

// Works out state and remainder from scratch, so the same tier can be rated again with each new
// record; leftNum is reset first so that a tier that is no longer short keeps no old remainder.
void rateTier(FirstChargeTier& tier, const proto::U30804& msg, const std::set<int64_t>& claimed) {
    tier.leftNum.reset();
    const int64_t target = nth(tier.row.value, 1);
    // The claim is tested before the amount: a claimed tier normally still meets its target and
    // would otherwise turn claimable again.
    if (claimed.contains(tier.realid)) {
        tier.state = State::kClaimed;
    } else if (chargedOf(msg) >= target) {
        tier.state = State::kClaimable;
    } else {
        tier.state = State::kShort;
        // With a target of 100 and 30 charged, 70 is left. Reaching the target exactly is already
        // claimable, so the remainder here is above zero.
        tier.leftNum = target - chargedOf(msg);
    }
}

}  // namespace

// First charges -------------------------------------------------------------------------------------------------------

void OpenActivityModel::setOpenFirstRechargeData(const proto::U30804& msg) {
    // The list is rebuilt from the config on each record, with no filter by day or event, so a
    // claim marked locally lasts only if the record lists it too.
    const std::set<int64_t> claimed = libsOf(msg);
    _openFirstChargeInfo.clear();
    for (const config::FirstChargeRow& row : config::ActSrvData.openFirstCharge) {
        // The reference is used only within this pass, since the next emplace_back may move the
        // vector's elements.
        FirstChargeTier& tier =
            _openFirstChargeInfo.emplace_back(FirstChargeTier{.row = row, .realid = libOf(row.base, row.id)});
        rateTier(tier, msg, claimed);
    }
    // Fired once all tiers are rated, so that listeners reading the list find it complete.
    sys::fire(OpenActivityEvent::UPDATE_OPEN_FIRST_CHARGE_INFO);
    sys::fire(OpenActivityEvent::UPDATE_OPEN_FIRST_CHARGE_CLOSE);
}

// Marks the claim without waiting for a new record. An unknown lib changes no tier, but the event
// still fires.
void OpenActivityModel::changeOpenFirstRechargeState(int64_t lib) {
    if (FirstChargeTier* tier = findLib(_openFirstChargeInfo, lib)) tier->state = State::kClaimed;
    sys::fire(OpenActivityEvent::UPDATE_OPEN_FIRST_CHARGE_INFO);
}

// Fires on every call, also with false, which lets a lit dot go out. An empty list gives false.
bool OpenActivityModel::checkOpenFirstChargeRedPoint() const {
    const bool show = std::ranges::any_of(_openFirstChargeInfo,
                                          [](const FirstChargeTier& tier) { return tier.state == State::kClaimable; });
    sys::fire(MainEvent::MAIN_BUTTON_RED_POINT, std::string(kFirstChargeAtom), show);
    return show;
}

// An empty list counts as all claimed, so the answer is also true before the first record.
bool OpenActivityModel::isBuyAllOpenFirst() const {
    return std::ranges::all_of(_openFirstChargeInfo,
                               [](const FirstChargeTier& tier) { return tier.state == State::kClaimed; });
}

void OpenActivityModel::setEveryFirstRechargeData(const proto::U30804& msg) {
    // Event and day together form the key: day 2 of 1100 and day 2 of 1101 get separate lists.
    const std::pair<uint32_t, int> key{msg.id, msg.now};
    _everyFirstReChargeDay = key;
    std::vector<FirstChargeTier>& tiers = _everyFirstChargeInfo[key];
    // Rows are copied from the config once per key; later records for the same day only rate them
    // again.
    if (tiers.empty()) {
        for (const config::FirstChargeRow& row : config::ActSrvData.everydayFirstCharge) {
            if (row.day == msg.now && row.base == static_cast<int64_t>(msg.id))
                tiers.push_back({.row = row, .realid = libOf(row.base, row.id)});
        }
    }
    const std::set<int64_t> claimed = libsOf(msg);
    for (FirstChargeTier& tier : tiers) rateTier(tier, msg, claimed);
    sys::fire(OpenActivityEvent::UPDATE_EVERY_FIRST_CHARGE_INFO);
}

// Gives the tiers of the last record's event and day. The map keeps its nodes in place, so adding
// other days leaves the returned pointer valid.
const std::vector<FirstChargeTier>* OpenActivityModel::getEveryFirstRechargeData() const {
    if (!_everyFirstReChargeDay) return nullptr;
    const auto found = _everyFirstChargeInfo.find(*_everyFirstReChargeDay);
    return found == _everyFirstChargeInfo.end() ? nullptr : &found->second;
}

void OpenActivityModel::changeEveryFirstRechargeState(int64_t lib, int) {
    if (!_everyFirstReChargeDay) return;
    const auto found = _everyFirstChargeInfo.find(*_everyFirstReChargeDay);
    if (found == _everyFirstChargeInfo.end()) return;
    if (FirstChargeTier* tier = findLib(found->second, lib)) tier->state = State::kClaimed;
    sys::fire(OpenActivityEvent::UPDATE_EVERY_FIRST_CHARGE_INFO);
}

// Unlike the opening first charge's check, this one fires no event and only gives the answer.
bool OpenActivityModel::checkEveryFirstChargeRedPoint() const {
    const std::vector<FirstChargeTier>* tiers = getEveryFirstRechargeData();
    return tiers &&
           std::ranges::any_of(*tiers, [](const FirstChargeTier& tier) { return tier.state == State::kClaimable; });
}

bool OpenActivityModel::isBuyAllEveryFirst() const {
    const std::vector<FirstChargeTier>* tiers = getEveryFirstRechargeData();
    return !tiers ||
           std::ranges::all_of(*tiers, [](const FirstChargeTier& tier) { return tier.state == State::kClaimed; });
}

// The invest plan, the hundred-fold and the currency return -----------------------------------------------------------

void OpenActivityModel::setInvestPlanData(const proto::U30804& msg) {
    // The purchase comes in the same list as the reward claims, so its lib is sorted out into
    // isBuy and never enters claimed. Records only add: neither a claim nor the purchase is taken
    // back here.
    for (const proto::ActLib& each : msg.his) {
        if (each.lib == kInvestPlanPurchase) {
            _investPlanList.isBuy = true;
        } else {
            _investPlanList.claimed.insert(each.lib);
        }
    }
    _investPlanList.now = msg.now;
    sys::fire(PlanEvent::INFO_UPDATE);
}

void OpenActivityModel::InvestPlanDataUpdate(const proto::U30806& msg) {
    if (msg.lib == kInvestPlanPurchase) {
        _investPlanList.isBuy = true;
    } else {
        _investPlanList.claimed.insert(msg.lib);
    }
    sys::fire(PlanEvent::INFO_UPDATE);
    // Tested after the insert above, so the claim that completes the set is counted and sends the
    // plan's term with false at once.
    if (isAllGetInvest()) {
        sys::fire(OpenActivityEvent::OPEN_CLOSE_EVENT, {EventTerm{.id = ACT_INVEST_PLAN, .end_time = 0}}, false);
    }
}

bool OpenActivityModel::isAllGetInvest() const {
    // Rows with day 0 are left out and can't hold up completion. The lib is built from the entry's
    // key in the config map.
    return std::ranges::all_of(config::ActSrvData.investPlan, [this](const auto& entry) {
        const auto& [key, row] = entry;
        return row.day == 0 || _investPlanList.claimed.contains(libOf(row.base, key));
    });
}

bool OpenActivityModel::checkPlanPop() const {
    // The day must be known before the loop below reads it.
    if (!_investPlanList.isBuy || !_investPlanList.now) return false;
    const bool isVip = MainRoleVo::instance->vip_lev >= kInvestVipLevel;
    // Past days count too: with now at 3, an unclaimed reward of day 1 is enough for true. The VIP
    // reward is looked at only from kInvestVipLevel up, so a lower level isn't prompted for it.
    for (int day = 1; day <= *_investPlanList.now; ++day) {
        if (!_investPlanList.claimed.contains(investRewardOf(day))) return true;
        if (isVip && !_investPlanList.claimed.contains(investVipRewardOf(day))) return true;
    }
    return false;
}

void OpenActivityModel::setYuanBaoReturnData(const proto::U30804& msg) {
    // Merges into the set, so libs already added by an update do no harm when a record repeats
    // them.
    for (const proto::ActLib& each : msg.his) _yuanbaoReturnInfo.bought.insert(each.lib);
    _yuanbaoReturnInfo.now = msg.now;
    sys::fire(YuanBaoReturnEvent::INFO_UPDATE);
}

void OpenActivityModel::YuanBaoReturnDataUpdate(const proto::U30806& msg) {
    _yuanbaoReturnInfo.bought.insert(msg.lib);
    sys::fire(YuanBaoReturnEvent::INFO_UPDATE);
}

// The daily special ---------------------------------------------------------------------------------------------------

void OpenActivityModel::setMeiRiTehuiData(const proto::U30804& msg) {
    // The list holds the rows of one event's day, those of the last record, while the records
    // below are kept per event.
    _meiriTehuiGiftList.clear();
    for (const config::DailySpecialRow& row : config::ActSrvData.meiritehui) {
        if (row.day == msg.now && row.base == static_cast<int64_t>(msg.id)) _meiriTehuiGiftList.push_back(row);
    }
    // Replaces the event's whole record, including purchases that setDailyWelfareData appended to
    // the old one.
    _dailyChargeInfo.insert_or_assign(static_cast<int>(msg.id), msg);
}

std::optional<int64_t> OpenActivityModel::getMeiRiTehuiLibId(int type) const {
    // The first row of the type wins if several share it.
    const auto found = std::ranges::find(_meiriTehuiGiftList, type, &config::DailySpecialRow::type);
    if (found == _meiriTehuiGiftList.end()) return std::nullopt;
    return libOf(found->base, found->id);
}

bool OpenActivityModel::getMeiRiTehuiLibStatus(int id, int64_t lib) const {
    const auto found = _dailyChargeInfo.find(id);
    return found != _dailyChargeInfo.end() &&
           std::ranges::any_of(found->second.his, [lib](const proto::ActLib& each) { return each.lib == lib; });
}

void OpenActivityModel::setDailyWelfareData(int64_t lib, int id) {
    const auto found = _dailyChargeInfo.find(id);
    if (found == _dailyChargeInfo.end()) return;
    // Written into the stored record, so getMeiRiTehuiLibStatus and getDailyWelfareStatus count
    // the purchase before the next record arrives. It precedes the red dot check for the same
    // reason.
    found->second.his.push_back({.lib = static_cast<uint32_t>(lib)});
    checkDailyWelfareRedPoint();
}

bool OpenActivityModel::getDailyWelfareStatus() const {
    // With two records, one of them without purchases, this is false; with no record at all it is
    // true.
    return std::ranges::none_of(_dailyChargeInfo, [](const auto& entry) { return entry.second.his.empty(); });
}

}  // namespace game
