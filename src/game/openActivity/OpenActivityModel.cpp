/*
 * Turns the server's records and the reward tables into the rows that the pages show, and tells
 * the tabs' red dots. Most events keep their rows by event and day, and the day of the latest
 * stored record picks the list that is read, so setServerData has to run before an event's own
 * setter. Setters build or rate rows, the change methods rate them again after growth or a claim,
 * and both leave a flag behind. The check methods announce that flag as a dot event and return it.
 */
#include "game/openActivity/OpenActivityModel.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "game/bag/BagCtrl.h"
#include "game/exterior/ExteriorCtrl.h"
#include "game/openActivity/OpenActivityConst.h"
#include "game/openActivity/OpenActivityEvent.h"
#include "game/openActivity/OpeningModelHelpers.h"
#include "sys/Time.h"

namespace game {
namespace {

using namespace OPENACTIVITY;
namespace State = OpeningRowState;
using namespace opening_model;

constexpr int kFirstLineType = 2001;  ///< Advancement lines 1 to 7 are the row types 2001 to 2007.
constexpr int kLastLineType = 2007;

/// The advancement line of a row type, none for the rank rows and the others.
std::optional<int> lineOf(int64_t type) {
    if (type < kFirstLineType || type > kLastLineType) return std::nullopt;
    return static_cast<int>(type - kFirstLineType + 1);
}

/// 0 when the line has reached the row's step, 1 when it has not or has sent nothing yet.
int advanceStateOf(const config::OpeningTargetRow& row, int line) {
    const GrownInfo* grown = ExteriorCtrl::instance->getGrownInfo(line);
    // Reaching the step exactly is enough: a row asking for step 5 is claimable at step 5 and
    // short at step 4.
    return grown && nth(row.value, 1) <= grown->step ? State::kClaimable : State::kShort;
}

bool anyClaimable(const std::vector<OpeningPageRow>& rows) {
    return std::ranges::any_of(rows, [](const OpeningPageRow& row) { return row.state == State::kClaimable; });
}

/// The worn piece in the row's slot meets its target.
bool equipMeets(const config::OpeningTargetRow& row) {
    const EquipRecord* piece = BagCtrl::instance->getEquipByPos(nth(row.value, 1));
    if (!piece) return false;
    const int64_t target = nth(row.value, 2);
    // The row's type decides which figure of the piece is compared with the target; a row of
    // another type is not met, whatever is worn.
    return (row.type == kEquipTierType && piece->equip_lev >= target) ||
           (row.type == kEquipQualityType && piece->upGradeLev >= target);
}

bool tellDot(int id, bool show) {
    // The answer is handed back as it came, so a check can light the dot and serve as a condition
    // in one call.
    sys::fire(show ? OpenActivityEvent::SHOW_RED_POINT : OpenActivityEvent::HIDE_RED_POINT, id);
    return show;
}

bool flagOf(const std::map<int, bool>& flags, int id) {
    // Looks up without inserting, so an event that has had no record reads as false and the map
    // stays as it is.
    const auto found = flags.find(id);
    return found != flags.end() && found->second;
}

}  // namespace

// The open list and the records ---------------------------------------------------------------------------------------

namespace {

/// The list of the record's event and day.
EventDay dayOf(const proto::U30804& msg) {
    return {.id = static_cast<int>(msg.id), .day = static_cast<int>(msg.now)};
}

EventTerm termOf(const proto::ActTerm& entry) {
    return {.id = static_cast<int>(entry.id), .end_time = entry.end_time, .start_time = entry.start_time};
}

}  // namespace

void OpenActivityModel::setOpenUpData(const proto::U30802& msg) {
    // A full list replaces the one before, so an event missing from it counts as closed from then
    // on.
    _openUpList.clear();
    for (const proto::ActTerm& entry : msg.list) _openUpList.push_back(termOf(entry));
}

void OpenActivityModel::addOpenUpData(const proto::U30807& msg) {
    // Additions go behind the entries already held, which stay.
    for (const proto::ActTerm& entry : msg.list) _openUpList.push_back(termOf(entry));
}

std::optional<EventTerm> OpenActivityModel::getOpenAcTimeData(int64_t activityId) const {
    // The first entry with the id is the one returned.
    const auto found = std::ranges::find(_openUpList, activityId, &EventTerm::id);
    if (found == _openUpList.end()) return std::nullopt;
    return *found;
}

bool OpenActivityModel::getActOpenState(int64_t activityId) const {
    const std::optional<EventTerm> term = getOpenAcTimeData(activityId);
    // An event is closed from the very second of its end time, since the difference is then 0, and
    // also when it is not listed. The start time plays no part.
    return term && term->end_time - sys::Time::instance->getServerTime() > 0;
}

bool OpenActivityModel::setServerData(const proto::U30804& msg) {
    // True for the first record of an event, false when it replaces an earlier one.
    return _serverData.insert_or_assign(msg.id, msg).second;
}

const proto::U30804* OpenActivityModel::getServerData(int64_t activityId) const {
    const auto found = _serverData.find(activityId);
    // The pointer leads to the stored record itself, which the event's next record overwrites.
    return found == _serverData.end() ? nullptr : &found->second;
}

std::optional<int> OpenActivityModel::getNowDay(int64_t activityId) const {
    const proto::U30804* record = getServerData(activityId);
    if (!record) return std::nullopt;
    return record->now;
}

const std::vector<OpeningPageRow>* OpenActivityModel::dayRows(const OpeningDayRows& rows, int id) const {
    // The latest record's day picks the list: with day 3 stored for an event, its rows of day 2
    // stay in the map but are no longer reached. Null means that no record has come or that no
    // list was made for that day, so callers must test for it.
    const std::optional<int> day = getNowDay(id);
    if (!day) return nullptr;
    const auto found = rows.find({id, *day});
    return found == rows.end() ? nullptr : &found->second;
}

std::vector<OpeningPageRow>* OpenActivityModel::dayRows(OpeningDayRows& rows, int id) {
    // as_const picks the const overload, without which this one would call itself. Casting the
    // const away is allowed because the rows came in as non-const.
    return const_cast<std::vector<OpeningPageRow>*>(std::as_const(*this).dayRows(rows, id));
}

// Advancement ---------------------------------------------------------------------------------------------------------

void OpenActivityModel::setAdvanceActivityData(const proto::U30804& msg) {
    // The lib list is that of the latest record alone, and both advancement events share it.
    _advanceRewardList = libsOf(msg);
    // Makes an empty list when the day is new; while it stays empty, the next record searches the
    // table again.
    std::vector<OpeningPageRow>& rows = _advanceInfo[dayOf(msg)];
    const int id = static_cast<int>(msg.id);
    // The reference points into the map, so the assignments below change the stored flag that
    // checkAdvanceRedPoint reads. No event is fired in this method.
    bool& flag = _advanceRedPointState[id] = false;
    // A day's rows are taken from its first record; a later one leaves them as they stand, and so does their dot,
    // which would otherwise go out while rewards still wait.
    if (!rows.empty()) {
        flag = anyClaimable(rows);
        return;
    }
    for (const config::OpeningTargetRow& row : config::ActSrvData.advance) {
        // The table holds the rows of both advancement events, so the day alone would mix them.
        if (row.day != msg.now || row.base != id) continue;
        OpeningPageRow& added = rows.emplace_back(OpeningPageRow{.row = row, .realid = libOf(row.base, row.id)});
        const std::optional<int> line = lineOf(row.type);
        // A claimed lib is tested first, since a claimed row's step is normally still reached and
        // would otherwise show as claimable again.
        added.state = contains(_advanceRewardList, added.realid) ? State::kClaimed
                      : line                                     ? advanceStateOf(row, *line)
                                                                 : State::kShort;
        if (added.state == State::kClaimable) flag = true;
    }
}

const std::vector<OpeningPageRow>* OpenActivityModel::getAdvanceActivityData(int id) const {
    return dayRows(_advanceInfo, id);
}

void OpenActivityModel::changeAdvanceState(int id) {
    std::vector<OpeningPageRow>* rows = dayRows(_advanceInfo, id);
    // Leaves before the flag is touched, so an event without rows for its day keeps the flag it
    // had.
    if (!rows) return;
    bool& flag = _advanceRedPointState[id] = false;
    for (OpeningPageRow& row : *rows) {
        // A claim is final for the row; the others are rated anew from the line's present step.
        if (row.state == State::kClaimed) continue;
        const std::optional<int> line = lineOf(row.row.type);
        row.state = line ? advanceStateOf(row.row, *line) : State::kNever;
        if (row.state == State::kClaimable) flag = true;
    }
}

void OpenActivityModel::changeAdvanceRewardState(int64_t lib, int id) {
    // Cleared before the rows are looked up: without rows the flag ends as false, and neither
    // event is fired.
    bool& flag = _advanceRedPointState[id] = false;
    std::vector<OpeningPageRow>* rows = dayRows(_advanceInfo, id);
    if (!rows) return;
    if (OpeningPageRow* row = findLib(*rows, lib)) {
        _advanceRewardList.insert(lib);
        row->state = State::kClaimed;
    }
    // Worked out over the whole list, since other rows may still wait: with two claimable rows and
    // one claimed now, the dot stays lit. It must come before the check below, which announces the
    // flag.
    flag = anyClaimable(*rows);
    sys::fire(OpenActivityEvent::UPDATE_ADVANCE_INFO);
    checkAdvanceRedPoint(id);
}

// Sprint --------------------------------------------------------------------------------------------------------------

namespace {

/// A step row is 0 or 1 by its line; a rank row is never claimed.
int sprintStateOf(const config::OpeningTargetRow& row) {
    const std::optional<int> line = lineOf(row.type);
    return line ? advanceStateOf(row, *line) : State::kNever;
}

}  // namespace

void OpenActivityModel::setSurfaceSprintData(const proto::U30804& msg) {
    _surfaceSprintRedPoint = false;
    _surfaceRewardList = libsOf(msg);
    std::vector<OpeningPageRow>& rows = _surfaceSprintInfo[dayOf(msg)];
    // The day's rows are kept from its first record, so a later record only works the flag out
    // again from their present states.
    if (!rows.empty()) {
        _surfaceSprintRedPoint = anyClaimable(rows);
        return;
    }
    for (const config::OpeningTargetRow& row : config::ActSrvData.sprint) {
        // The day alone selects here, as this list serves a single event.
        if (row.day != msg.now) continue;
        OpeningPageRow& added = rows.emplace_back(OpeningPageRow{.row = row, .realid = libOf(row.base, row.id)});
        added.state = contains(_surfaceRewardList, added.realid) ? State::kClaimed : sprintStateOf(row);
        if (added.state == State::kClaimable) _surfaceSprintRedPoint = true;
    }
}

const std::vector<OpeningPageRow>* OpenActivityModel::getSurfaceSprintData() const {
    return dayRows(_surfaceSprintInfo, ACT_SURFACE_SPRINT);
}

void OpenActivityModel::changeSurfaceSprintState() {
    std::vector<OpeningPageRow>* rows = dayRows(_surfaceSprintInfo, ACT_SURFACE_SPRINT);
    if (!rows) return;
    _surfaceSprintRedPoint = false;
    for (OpeningPageRow& row : *rows) {
        // Claimed rows and rank rows keep their state; only the step rows depend on the growth of
        // a line.
        if (row.state == State::kClaimed || row.state == State::kNever) continue;
        const std::optional<int> line = lineOf(row.row.type);
        row.state = line ? advanceStateOf(row.row, *line) : State::kShort;
        if (row.state == State::kClaimable) _surfaceSprintRedPoint = true;
    }
}

void OpenActivityModel::changeSurfaceRewardState(int64_t lib) {
    _surfaceSprintRedPoint = false;
    if (std::vector<OpeningPageRow>* rows = dayRows(_surfaceSprintInfo, ACT_SURFACE_SPRINT)) {
        // A rank row is passed over even when its lib is named, so it stays out of the claimed
        // list.
        if (OpeningPageRow* row = findLib(*rows, lib); row && row->state != State::kNever) {
            _surfaceRewardList.insert(lib);
            row->state = State::kClaimed;
        }
        _surfaceSprintRedPoint = anyClaimable(*rows);
    }
    // Fired even when no row was found, unlike the advancement's claim, which stops without rows.
    sys::fire(OpenActivityEvent::UPDATE_SURFACE_SPRINT_INFO);
    checkSurfaceSprintRedPoint();
}

// Everybody advances --------------------------------------------------------------------------------------------------

void OpenActivityModel::setSurfacePeopleData(const proto::U30804& msg) {
    _sfPeRewardList = libsOf(msg);
    std::vector<OpeningPageRow>& rows = _surfacePeopleInfo[dayOf(msg)];
    _surfacePeopleRedPoint = false;
    // The rows are built once for the day, but the loop below rates them again with each record,
    // since the server's counts keep moving.
    if (rows.empty()) {
        for (const config::OpeningTargetRow& row : config::ActSrvData.people) {
            if (row.day == msg.now) rows.push_back({.row = row, .realid = libOf(row.base, row.id)});
        }
    }
    // Read from the stored record and not from msg, so without a stored record no entry matches
    // and unclaimed rows end up short.
    const std::optional<int> day = getNowDay(ACT_SURFACE_PEOPLE);
    for (OpeningPageRow& row : rows) {
        // The row's first number names the kind that an entry's type must equal; the second is the
        // count needed. With first 3 and second 50, an entry of today with type 3 and value 60
        // gives curPeople 60 and a claimable row, while value 49 leaves it short.
        const int64_t target = nth(row.row.value, 1);
        const auto sameTarget = [&](const proto::ActProgress& entry) {
            return day && entry.day == static_cast<uint32_t>(*day) && entry.type == target;
        };
        const auto first = std::ranges::find_if(msg.list, sameTarget);
        // The number shown comes from the first matching entry, while the claim below is met by
        // any matching one.
        row.curPeople = first == msg.list.end() ? 0 : first->value;
        const bool reached = std::ranges::any_of(msg.list, [&](const proto::ActProgress& entry) {
            return sameTarget(entry) && entry.value >= nth(row.row.value, 2);
        });
        row.state = contains(_sfPeRewardList, row.realid) ? State::kClaimed
                    : reached                             ? State::kClaimable
                                                          : State::kShort;
        if (row.state == State::kClaimable) _surfacePeopleRedPoint = true;
    }
    sys::fire(OpenActivityEvent::UPDATE_SURFACE_PEOPLE_INFO);
    checkSurfacePeopleRedPoint();
}

const std::vector<OpeningPageRow>* OpenActivityModel::getSurfacePeopleData() const {
    return dayRows(_surfacePeopleInfo, ACT_SURFACE_PEOPLE);
}

void OpenActivityModel::changeSurfacePeopleRewardState(int64_t lib) {
    if (std::vector<OpeningPageRow>* rows = dayRows(_surfacePeopleInfo, ACT_SURFACE_PEOPLE)) {
        if (OpeningPageRow* row = findLib(*rows, lib)) {
            _sfPeRewardList.insert(lib);
            row->state = State::kClaimed;
        }
        // Without rows for the day the flag keeps its value, and the two calls below still
        // announce it.
        _surfacePeopleRedPoint = anyClaimable(*rows);
    }
    sys::fire(OpenActivityEvent::UPDATE_SURFACE_PEOPLE_INFO);
    checkSurfacePeopleRedPoint();
}

// Total recharge ------------------------------------------------------------------------------------------------------

void OpenActivityModel::setTotalRechargeData(const proto::U30804& msg) {
    const int id = static_cast<int>(msg.id);
    _toReRewardList = libsOf(msg);
    std::vector<OpeningPageRow>& rows = _totalRechargeInfo[dayOf(msg)];
    // Kept by event id, since several recharge events can run at once, each with its own dot.
    bool& flag = _totalChargeRedPoint[id] = false;
    if (rows.empty()) {
        for (const auto& [key, row] : config::ActSrvData.totalRecharge) {
            // The table is shared by the recharge events, so the base has to match as well as the
            // day.
            if (row.day == msg.now && row.base == id) rows.push_back({.row = row, .realid = libOf(row.base, row.id)});
        }
    }
    const std::optional<int> day = getNowDay(id);
    const auto ofToday = [&](const proto::ActProgress& entry) {
        return day && entry.day == static_cast<uint32_t>(*day);
    };
    // The first entry of today supplies the amount that the rows show; without one they show 0.
    const auto today = std::ranges::find_if(msg.list, ofToday);
    for (OpeningPageRow& row : rows) {
        const bool reached = std::ranges::any_of(msg.list, [&](const proto::ActProgress& entry) {
            // The amount itself is enough: a row asking for 100 is claimable at 100 and short at
            // 99.
            return ofToday(entry) && entry.value >= nth(row.row.value, 1);
        });
        row.state = contains(_toReRewardList, row.realid) ? State::kClaimed
                    : reached                             ? State::kClaimable
                                                          : State::kShort;
        row.curCharge = today == msg.list.end() ? 0 : today->value;
        if (row.state == State::kClaimable) flag = true;
    }
    sys::fire(OpenActivityEvent::UPDATE_TOTAL_CHARGE_INFO);
    checkTotalChargeRedPoint(id);
}

const std::vector<OpeningPageRow>* OpenActivityModel::getTotalRechargeData(int id) const {
    return dayRows(_totalRechargeInfo, id);
}

void OpenActivityModel::changeTotalChargeRewardState(int64_t lib, int id) {
    bool& flag = _totalChargeRedPoint[id] = false;
    std::vector<OpeningPageRow>* rows = dayRows(_totalRechargeInfo, id);
    // Without rows the flag has already been cleared, and no event follows.
    if (!rows) return;
    if (OpeningPageRow* row = findLib(*rows, lib)) row->state = State::kClaimed;
    flag = anyClaimable(*rows);
    sys::fire(OpenActivityEvent::UPDATE_TOTAL_CHARGE_INFO);
    checkTotalChargeRedPoint(id);
}

// Group first charge --------------------------------------------------------------------------------------------------

void OpenActivityModel::setPeopleRechargeData(const proto::U30804& msg) {
    _peReRewardList = libsOf(msg);
    std::vector<OpeningPageRow>& rows = _peopleRechargeInfo[dayOf(msg)];
    _peopleChargeRedPoint = false;
    if (rows.empty()) {
        for (const config::OpeningTargetRow& row : config::ActSrvData.peopleRecharge) {
            if (row.day != msg.now) continue;
            rows.push_back({.row = row, .realid = libOf(row.base, row.id), .serverData = msg});
        }
    }
    const std::optional<int> day = getNowDay(ACT_PEOPLE_RECHARGE);
    const auto ofToday = [&](const proto::ActProgress& entry) {
        return day && entry.day == static_cast<uint32_t>(*day);
    };
    const auto today = std::ranges::find_if(msg.list, ofToday);
    for (OpeningPageRow& row : rows) {
        const bool reached = std::ranges::any_of(msg.list, [&](const proto::ActProgress& entry) {
            // An entry's type is the number of players and its value the amount, and one entry
            // must meet both. For a row of type 20 with amount 6, an entry of 25 players and
            // amount 10 makes it claimable, while 25 players and amount 5 do not.
            return ofToday(entry) && int64_t{entry.type} >= row.row.type && entry.value >= nth(row.row.value, 1);
        });
        row.state = contains(_peReRewardList, row.realid) ? State::kClaimed
                    : reached                             ? State::kClaimable
                                                          : State::kShort;
        // The head count is taken from today's first entry whatever its amount, so a row can show
        // enough players and still be short.
        row.curPeople = today == msg.list.end() ? 0 : today->type;
        if (row.state == State::kClaimable) _peopleChargeRedPoint = true;
    }
    sys::fire(OpenActivityEvent::UPDATE_PEOPLE_CHARGE_INFO);
    checkPeopleChargeRedPoint();
}

const std::vector<OpeningPageRow>* OpenActivityModel::getPeopleRechargeData() const {
    return dayRows(_peopleRechargeInfo, ACT_PEOPLE_RECHARGE);
}

void OpenActivityModel::changePeopleChargeRewardState(int64_t lib) {
    if (std::vector<OpeningPageRow>* rows = dayRows(_peopleRechargeInfo, ACT_PEOPLE_RECHARGE)) {
        if (OpeningPageRow* row = findLib(*rows, lib)) {
            _peReRewardList.insert(lib);
            row->state = State::kClaimed;
        }
        _peopleChargeRedPoint = anyClaimable(*rows);
    }
    // The page is told even if the lib matched no row; the flag was worked out before this, so the
    // dot agrees with the rows.
    sys::fire(OpenActivityEvent::UPDATE_PEOPLE_CHARGE_INFO);
    checkPeopleChargeRedPoint();
}

// Flash sale ----------------------------------------------------------------------------------------------------------

void OpenActivityModel::setFlashScaleData(const proto::U30804& msg) {
    std::vector<FlashSaleRow>& rows = _fsInfo[dayOf(msg)];
    const std::set<int64_t> bought = libsOf(msg);
    for (const config::FlashSaleOfferRow& offer : config::ActSrvData.flashScale) {
        if (offer.day != msg.now || offer.base != static_cast<int64_t>(msg.id)) continue;
        const int realid = static_cast<int>(libOf(offer.base, offer.id));
        // For a sale, claimable means not yet bought.
        const int state = bought.contains(realid) ? State::kClaimed : State::kClaimable;
        // Each row stands in its day's list once; a later record only rates it again.
        if (FlashSaleRow* held = findLib(rows, realid)) {
            held->state = state;
            continue;
        }
        rows.push_back({.id = offer.id,
                        .realid = realid,
                        .base = offer.base,
                        .quick_type = offer.quick_type,
                        .gain = offer.gain,
                        .sale_img = offer.sale_img,
                        .before_price = offer.before_price,
                        .loss = offer.loss,
                        .state = state});
    }
    checkFlashScaleRedPoint();
    // New offers are appended in table order, so the list is put in order of offer id after each
    // record. The dot check above does not depend on the order.
    std::ranges::stable_sort(rows, {}, &FlashSaleRow::id);
}

// Returns a copy, empty without a record or a list for its day. A caller that keeps it has to ask
// again after UPDATE_FLASH_SCALE to see a purchase.
std::vector<FlashSaleRow> OpenActivityModel::getFSInfo(int activityId) const {
    const std::optional<int> day = getNowDay(activityId);
    if (!day) return {};
    const auto found = _fsInfo.find({activityId, *day});
    return found == _fsInfo.end() ? std::vector<FlashSaleRow>{} : found->second;
}

void OpenActivityModel::changeFlashScaleRewardState(int64_t lib, int id) {
    if (const std::optional<int> day = getNowDay(id)) {
        if (const auto found = _fsInfo.find({id, *day}); found != _fsInfo.end()) {
            if (FlashSaleRow* row = findLib(found->second, lib)) {
                row->state = State::kClaimed;
                // The page is told only when a row really changed, whereas the dot is announced in
                // either case.
                sys::fire(OpenActivityEvent::UPDATE_FLASH_SCALE);
            }
        }
    }
    checkFlashScaleRedPoint();
}

// Equipment target ----------------------------------------------------------------------------------------------------

void OpenActivityModel::setEquipUpgradeData(const proto::U30804& msg) {
    _euqipRewardList = libsOf(msg);
    // This list is rebuilt with each record instead of being kept by day, so pointers to its rows
    // do not outlast the next record.
    _equipUpgradeInfo.clear();
    _equipRedPoint = false;
    for (const config::OpeningTargetRow& row : config::ActSrvData.equip) {
        // Targets add up over the days: on day 3 the list holds the rows of days 1, 2 and 3.
        if (row.day > msg.now) continue;
        OpeningPageRow& added =
            _equipUpgradeInfo.emplace_back(OpeningPageRow{.row = row, .realid = libOf(row.base, row.id)});
        // Rated from the equipment worn at this moment; changeEquipUpgrade has to run when that
        // changes before the next record.
        added.state = contains(_euqipRewardList, added.realid) ? State::kClaimed
                      : equipMeets(row)                        ? State::kClaimable
                                                               : State::kShort;
        if (added.state == State::kClaimable) _equipRedPoint = true;
    }
}

void OpenActivityModel::changeEquipUpgrade() {
    _equipRedPoint = false;
    // A row that no longer meets its target keeps its state until the next record.
    for (OpeningPageRow& row : _equipUpgradeInfo) {
        // Rows can only move up to claimable here, and claimed ones are left alone.
        if (row.state == State::kClaimed || !equipMeets(row.row)) continue;
        row.state = State::kClaimable;
        _equipRedPoint = true;
    }
}

void OpenActivityModel::changeEquipUpgradeRewardState(int64_t lib) {
    // The lib is noted even if no row carries it.
    _euqipRewardList.insert(lib);
    if (OpeningPageRow* row = findLib(_equipUpgradeInfo, lib)) row->state = State::kClaimed;
    _equipRedPoint = anyClaimable(_equipUpgradeInfo);
    sys::fire(OpenActivityEvent::UPDATE_EQUIP_UPGRADE);
    checkEquipRedPoint();
}

// Advancement kinds ---------------------------------------------------------------------------------------------------

std::optional<int> OpenActivityModel::getAdvancedType() const {
    std::optional<int> kind;
    // With both events open and dated, the later id in this list overwrites the earlier one's
    // answer.
    for (const int id : {ACT_ADVANCE, ACT_EVERY_ADVANCE}) {
        const std::optional<int> day = getNowDay(id);
        if (!day || !getActOpenState(id)) continue;
        const auto& rows = config::ActSrvData.advance;
        const auto first = std::ranges::find(rows, *day, &config::OpeningTargetRow::day);
        // The day's first row speaks for the whole day: type 2003 gives kind 3, and a type outside
        // the lines gives none.
        if (first != rows.end()) kind = lineOf(first->type);
    }
    return kind;
}

std::optional<int> OpenActivityModel::getFlashSaleType() const {
    std::optional<int> kind;
    for (const int id : {ACT_FLASH_SCALE, ACT_EVERY_FLASH_SCALE}) {
        const std::optional<int> day = getNowDay(id);
        if (!day || !getActOpenState(id)) continue;
        const auto& rows = config::ActSrvData.flashScale;
        const auto first = std::ranges::find_if(
            rows, [&](const config::FlashSaleOfferRow& row) { return row.day == *day && row.quick_type != 0; });
        if (first != rows.end()) kind = lineOf(first->quick_type);
    }
    return kind;
}

// Red dots ------------------------------------------------------------------------------------------------------------

bool OpenActivityModel::checkAdvanceRedPoint(int id) const {
    // An event without a flag yet is announced as having nothing to claim, which puts its dot out.
    return tellDot(id, flagOf(_advanceRedPointState, id));
}

bool OpenActivityModel::checkSurfaceSprintRedPoint() const {
    return tellDot(ACT_SURFACE_SPRINT, _surfaceSprintRedPoint);
}

bool OpenActivityModel::checkSurfacePeopleRedPoint() const {
    return tellDot(ACT_SURFACE_PEOPLE, _surfacePeopleRedPoint);
}

bool OpenActivityModel::checkTotalChargeRedPoint(int id) const {
    return tellDot(id, flagOf(_totalChargeRedPoint, id));
}

bool OpenActivityModel::checkPeopleChargeRedPoint() const {
    return tellDot(ACT_PEOPLE_RECHARGE, _peopleChargeRedPoint);
}

bool OpenActivityModel::checkEquipRedPoint() const {
    return tellDot(ACT_EQUIP_UPGRADE, _equipRedPoint);
}

bool OpenActivityModel::checkFlashScaleRedPoint() const {
    // One of the two sales is looked at per call: the first while it is open, otherwise the
    // second, open or not. The other sale's dot is not told.
    const int id = getActOpenState(ACT_FLASH_SCALE) ? ACT_FLASH_SCALE : ACT_EVERY_FLASH_SCALE;
    bool show = false;
    if (const std::optional<int> day = getNowDay(id)) {
        if (const auto found = _fsInfo.find({id, *day}); found != _fsInfo.end()) {
            show = std::ranges::any_of(found->second, [id](const FlashSaleRow& row) {
                // An unbought offer lights the dot only if its first loss entry has num 0. An
                // offer with an empty loss list does not count, and the emptiness test must come
                // first, as front() needs an element.
                return row.base == id && row.state == State::kClaimable && !row.loss.empty() &&
                       row.loss.front().num == 0;
            });
        }
    }
    return tellDot(id, show);
}

bool OpenActivityModel::checkDailyWelfareRedPoint() const {
    // The status is turned round: the dot shows while it is false. Both ids are told the same, so
    // whichever of the two tabs exists follows it.
    const bool show = !getDailyWelfareStatus();
    tellDot(ACT_DAILY_CHARGE_RETURN, show);
    return tellDot(ACT_DAILY_CHARGE_RETURN_TWO, show);
}

bool OpenActivityModel::checkOpenAcPanelRedPoint() const {
    // The chain stops at the first check that holds, and the checks after it neither run nor fire
    // their events. A true answer therefore does not refresh every dot, while a false one means
    // that each check has run. The flash sale counts here, though the hall does not open on it.
    return checkAdvanceRedPoint(ACT_ADVANCE) || checkAdvanceRedPoint(ACT_EVERY_ADVANCE) ||
           checkSurfaceSprintRedPoint() || checkSurfacePeopleRedPoint() ||
           checkTotalChargeRedPoint(ACT_TOTAL_RECHARGE) || checkTotalChargeRedPoint(ACT_EVERY_TOTAL_RECHARGE_1) ||
           checkTotalChargeRedPoint(ACT_EVERY_TOTAL_RECHARGE_2) || checkPeopleChargeRedPoint() ||
           checkEquipRedPoint() || checkDailyWelfareRedPoint() || checkFlashScaleRedPoint();
}

}  // namespace game
