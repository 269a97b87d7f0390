/*
 * Turns server records into claimable state and tells the screens through events. Level and online
 * reports are merged with the config tables into rows, while sign-in, seven-day and find-back
 * records are kept as they came and queried on demand. Level changes and the ticking online time
 * then unlock rows locally through checkRows, with no new report. The tab tests do more than
 * answer: they fire dot events as they run, and checkAllRed combines them for the welfare button.
 * Records must be stored before these tests run, since they read only the stored state.
 */
#include "game/welfare/WelfareModel.h"

#include <algorithm>

#include "data/cfg/Lang.h"
#include "data/cfg/WelfareLvData.h"
#include "data/cfg/WelfareOnlineData.h"
#include "data/cfg/WelfareSigninData.h"
#include "game/base/Hud.h"
#include "game/common/ClaimRow.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/funcOpen/FuncOpenCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/welfare/WelfareEvent.h"
#include "game/welfare/WelfareTexts.h"
#include "util/tools/Levels.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

constexpr std::string_view kWelfareAtom = "fun_open_welfare";
constexpr std::string_view kSevenAtom = "fun_open_seven";
constexpr int kWelfareModelSevenDays = 7;
constexpr int64_t kSecondsPerMinute = 60;

// Any type other than the level line gets the online table, so callers have to filter the type
// first, as setData does.
const std::vector<config::WelfareRewardRow>& tableOf(int type) {
    return type == WelfareLine::kLevel ? config::WelfareLvData.DATA1 : config::WelfareOnlineData.DATA1;
}

// Sorting moves rows away from their table positions, so afterwards a row must be found by its id,
// never by its index.
void sortRows(WelfareRows& rows) {
    std::ranges::stable_sort(
        rows, claimOrder([](const WelfareRow& row) { return claimStateOf(row.state); }, &WelfareRow::id));
}

// A record that has not arrived counts as holding no claims.
bool holds(const std::optional<proto::U30102>& record, int id) {
    return record && WelfareModel::checkReceive(record->his, id);
}

// Without a main role the level reads as 0, which keeps every row with a positive level condition
// locked.
int64_t roleLevel() {
    return MainRoleVo::instance ? MainRoleVo::instance->role_lev : 0;
}

/// The welfare button's dot, which only `checkAllRed` takes away.
void dotWelfareButton() {
    if (engine::Node* button = FuncOpenConfig::findButton(kWelfareAtom)) util::Tools::addRedPoint(button, true);
}

}  // namespace

// A row's id is its table position plus one, so the first entry is id 1; reordering the table
// would change what a stored claim refers to. A claim in the record wins over the condition.
// Online rows are judged by the time already stored, so setTotalTime has to come first.
void WelfareModel::setData(int type, std::span<const proto::U30102::Claimed> his) {
    if (type != WelfareLine::kLevel && type != WelfareLine::kOnline) return;
    WelfareRows rows;
    const auto& table = tableOf(type);
    for (size_t i = 0; i < table.size(); ++i) {
        const int id = static_cast<int>(i) + 1;
        const config::WelfareRewardRow& row = table[i];
        rows.push_back({.id = id,
                        .condi = row.condi,
                        .name = convertCondi(type, row.condi),
                        .state = checkReceive(his, id) ? WelfareRow::kClaimed : checkOpen(type, row.condi),
                        .gain = row.gain});
    }
    sortRows(rows);
    (type == WelfareLine::kLevel ? _data.lev : _data.online) = std::move(rows);
}

void WelfareModel::resetData(int type, int id) {
    if (type == WelfareLine::kLevel || type == WelfareLine::kOnline) {
        // A line that has not been reported yet stays so.
        std::optional<WelfareRows>& rows = type == WelfareLine::kLevel ? _data.lev : _data.online;
        if (rows) {
            for (WelfareRow& row : *rows) {
                if (row.id == id) row.state = WelfareRow::kClaimed;
            }
            sortRows(*rows);
        }
        // The event fires even for a line that was never reported, with an empty list.
        sys::fire(type == WelfareLine::kLevel ? WelfareEvent::UPDATE_LEV_BUTTON : WelfareEvent::UPDATE_ONLINE_BUTTON,
                  rows.value_or(WelfareRows{}));
    }
    // The claimed row may have been the last one waiting, so the dots are worked out again.
    checkAllRed();
}

int WelfareModel::checkOpen(int type, int condi) const {
    // The division drops the unfinished minute: 119 seconds count as 1 minute, so a row that needs
    // 2 unlocks at 120 seconds.
    const int64_t reached = type == WelfareLine::kLevel ? roleLevel() : _data.time / kSecondsPerMinute;
    return condi <= reached ? WelfareRow::kClaimable : WelfareRow::kLocked;
}

std::string WelfareModel::convertCondi(int type, int condi) {
    if (type == WelfareLine::kLevel) return util::Tools::convertStepLev(condi);
    if (type == WelfareLine::kOnline) return std::to_string(condi) + config::lang[WelfareTexts::kMinutes];
    return {};
}

bool WelfareModel::checkReceive(std::span<const proto::U30102::Claimed> his, int id) {
    return std::ranges::any_of(his, [id](const proto::U30102::Claimed& entry) { return entry.id == id; });
}

// Runs for each report and each tick. The time is stored first because checkTotalTime reads it
// back to unlock online rows.
void WelfareModel::setTotalTime(int64_t seconds) {
    _data.time = seconds;
    sys::fire(WelfareEvent::UPDATE_TIME, seconds);
    checkTotalTime();
}

bool WelfareModel::checkCloseTimer() const {
    // No rows means nothing to count towards, so the controller starts no timer.
    if (!_data.online) return true;
    return std::ranges::all_of(*_data.online, [](const WelfareRow& row) { return row.state == WelfareRow::kClaimed; });
}

void WelfareModel::daySignInfo(const proto::U30102& record) {
    _data.daySign = record;
    // Called directly although checkAllRed contains the same test: checkAllRed stops at the first
    // tab that has a claim and runs no test while the function is locked, which would leave the
    // sign-in dot out of date.
    updateSignRedPoint();
    checkAllRed();
    sys::fire(WelfareEvent::SIGN_INFO_UPDATE);
}

void WelfareModel::addSignInfo(const proto::U30102& record) {
    _data.addSign = record;
    updateSignRedPoint();
    checkAllRed();
    sys::fire(WelfareEvent::ADD_SIGN_INFO_UPDATE);
}

// In the daily record the condition field carries a state code, not a number of days. Before the
// first record the answer is no.
bool WelfareModel::isCommonSign() const {
    if (!_data.daySign) return false;
    const uint32_t state = _data.daySign->condition;
    return state == SignState::kSigned || state == SignState::kSignedPay || state == SignState::kSignedPaid;
}

bool WelfareModel::isPay() const {
    if (!_data.daySign) return false;
    const uint32_t state = _data.daySign->condition;
    return state == SignState::kNotSignedPay || state == SignState::kSignedPay;
}

bool WelfareModel::isPaySign() const {
    return _data.daySign && _data.daySign->condition == SignState::kSignedPaid;
}

bool WelfareModel::isDaySign(int day) const {
    return holds(_data.daySign, day);
}

bool WelfareModel::isAddSign(int tier) const {
    return holds(_data.addSign, tier);
}

void WelfareModel::addSevendayInfo(const proto::U30102& record) {
    _data.seven = record;
    sys::fire(WelfareEvent::SEVEN_DAY_BTN_SHOW);
}

// Claims are looked up first, then the condition serves as the last day reached. With condition 3
// and days 1 and 2 claimed, day 1 gives 1, day 3 gives 2 and day 4 gives 3. A negative day is
// ruled out before the unsigned cast, which would turn it into a huge number.
int WelfareModel::isRewardDay(int day) const {
    if (!_data.seven) return kComingDay;
    if (checkReceive(_data.seven->his, day)) return kClaimedDay;
    return day >= 0 && static_cast<uint32_t>(day) <= _data.seven->condition ? kClaimableDay : kComingDay;
}

bool WelfareModel::isHaveSevenRedPoint() const {
    for (int day = 1; day <= kWelfareModelSevenDays; ++day) {
        if (isRewardDay(day) == kClaimableDay) return true;
    }
    return false;
}

void WelfareModel::checkSevenDayRedPoint() const {
    sys::fire(MainEvent::MAIN_BUTTON_RED_POINT, std::string(kSevenAtom), isHaveSevenRedPoint());
}

// Compares only the number of entries, so it relies on the record listing each claimed day once.
bool WelfareModel::isAllSevenSign() const {
    return _data.seven && _data.seven->his.size() == kWelfareModelSevenDays;
}

void WelfareModel::updateResourceFindData(const proto::U21101& record) {
    _resourceFindData = record;
    if (checkResourceRedPoint()) {
        sys::fire(WelfareEvent::SHOW_RED_POINT, WelfareTab::kResourceFind);
        dotWelfareButton();
    } else {
        sys::fire(WelfareEvent::HIDE_RED_POINT, WelfareTab::kResourceFind);
    }
    // The branch above can only add the button's dot. This call sends the combined result, which
    // also covers an empty list.
    checkAllRed();
    sys::fire(WelfareEvent::UPDATA_RESOURCE_FIND_DATA);
}

bool WelfareModel::checkResourceRedPoint() const {
    return _resourceFindData && !_resourceFindData->list.empty();
}

void WelfareModel::setShareRewardStatus(int state) {
    _shareRewardStatus = state;
    if (!checkShareRewardStatus()) sys::fire(WelfareEvent::HIDE_RED_POINT, WelfareTab::kFbShare);
    checkAllRed();
    sys::fire(WelfareEvent::SYNC_NOW_FBSHARE_STATUS);
}

bool WelfareModel::checkShareRewardStatus() const {
    return false;
}

void WelfareModel::setNowShareStatus(bool shared) {
    _nowShareStatus = shared;
    sys::fire(WelfareEvent::SYNC_NOW_FBSHARE_STATUS);
}

// Null rows, meaning a line not yet reported, return at once and leave the tab's dot as it is.
// Otherwise rows move only from locked to claimable, never back. The row event fires just when a
// row changed, so the test each second does not resend an unchanged list, while the dot event
// fires on every call. With 5 minutes reached, a locked row that needs 5 turns claimable and one
// that needs 6 stays locked.
bool WelfareModel::checkRows(WelfareRows* rows, int64_t reached, int tab) {
    if (!rows) return false;
    bool found = false;
    bool changed = false;
    for (WelfareRow& row : *rows) {
        if (row.state == WelfareRow::kClaimable) found = true;
        if (row.state == WelfareRow::kLocked && row.condi <= reached) {
            row.state = WelfareRow::kClaimable;
            found = changed = true;
        }
    }
    // The rows keep their order: a row that turned claimable stays where it stood until the line is sorted again.
    if (changed) {
        sys::fire(tab == WelfareTab::kLevel ? WelfareEvent::UPDATE_LEV_BUTTON : WelfareEvent::UPDATE_ONLINE_BUTTON,
                  *rows);
    }
    if (found) {
        sys::fire(WelfareEvent::SHOW_RED_POINT, tab);
        dotWelfareButton();
    } else {
        sys::fire(WelfareEvent::HIDE_RED_POINT, tab);
    }
    return found;
}

bool WelfareModel::checkLev() {
    // The pointer leads to the stored rows themselves, so what checkRows unlocks stays unlocked in
    // the model.
    return checkRows(_data.lev ? &*_data.lev : nullptr, roleLevel(), WelfareTab::kLevel);
}

bool WelfareModel::checkTotalTime() {
    return checkRows(_data.online ? &*_data.online : nullptr, _data.time / kSecondsPerMinute, WelfareTab::kOnline);
}

// Red while today is unsigned, which includes the time before the first daily record, or while a
// paid sign-in is open. Only if neither holds are the monthly tiers searched, with ids counted
// from 1. With 7 signed days, an unclaimed tier of 7 days turns the tab red and one of 8 does not.
bool WelfareModel::updateSignRedPoint() {
    const int signedDays = _data.addSign ? static_cast<int>(_data.addSign->condition) : 0;
    bool red = !isCommonSign() || (isPay() && !isPaySign());
    const auto& tiers = config::WelfareSigninData.DATA2;
    for (size_t i = 0; !red && i < tiers.size(); ++i) {
        red = tiers[i].days <= signedDays && !isAddSign(static_cast<int>(i) + 1);
    }
    if (!red) {
        sys::fire(WelfareEvent::HIDE_RED_POINT, WelfareTab::kSign);
        return false;
    }
    sys::fire(WelfareEvent::SHOW_RED_POINT, WelfareTab::kSign);
    dotWelfareButton();
    return true;
}

// The chain stops at the first test that holds. If an online row is claimable, the level and
// sign-in tests do not run and their dots stay as last set. The event fires either way, so a false
// result also reaches the button.
bool WelfareModel::checkAllRed() {
    const bool red = FuncOpenCtrl::isOpen(kWelfareAtom) && (checkTotalTime() || checkLev() || updateSignRedPoint() ||
                                                            checkResourceRedPoint() || checkShareRewardStatus());
    sys::fire(MainEvent::CHECK_RED_POINT, std::string(kWelfareAtom), red);
    return red;
}

// Asks for sign-in before online time, unlike checkAllRed, so with both waiting the hall opens on
// sign-in. The tests that run also update their tabs' dots.
int WelfareModel::checkTab() {
    if (updateSignRedPoint()) return WelfareTab::kSign;
    if (checkTotalTime()) return WelfareTab::kOnline;
    if (checkLev()) return WelfareTab::kLevel;
    if (checkResourceRedPoint()) return WelfareTab::kResourceFind;
    if (checkShareRewardStatus()) return WelfareTab::kFbShare;
    return WelfareTab::kSign;
}

void WelfareModel::clean() {
    // Puts the rows and records back to not reported, so the level and online tests fire nothing
    // until new reports arrive.
    _data = {};
    _resourceFindData.reset();
}

}  // namespace game
