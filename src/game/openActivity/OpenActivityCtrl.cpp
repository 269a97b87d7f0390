/*
 * Carries the opening events between the server, the model and the windows. A login asks for the
 * open list; the answer goes into the model, and a record is requested for each event in it, which
 * returns as U30804 and goes to that event's setter. A claim or purchase leaves through
 * sendReceive, and its U30806 changes the state in the model. Operated events arrive in the same
 * messages and are passed on as events. The remaining methods recheck progress after exterior or
 * equipment changes and open the windows.
 */
#include "game/openActivity/OpenActivityCtrl.h"

#include <algorithm>
#include <set>

#include "engine/base/Log.h"
#include "game/bag/EquipEvent.h"
#include "game/base/Notices.h"
#include "game/exterior/ExteriorEvent.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/interface/FeaturedLine.h"
#include "game/jump/JumpManager.h"
#include "game/login/LoginEvent.h"
#include "game/main/MainCtrl.h"
#include "game/openActivity/OpenActivityConst.h"
#include "game/openActivity/OpenActivityEvent.h"
#include "game/openActivity/OpenActivityTexts.h"
#include "game/openActivity/OpeningWindows.h"
#include "game/playerInfo/PlayerInfoCtrl.h"
#include "sys/Time.h"

namespace game {
namespace {

using namespace OPENACTIVITY;
using namespace OPENACTIVITY_BTN_KEY;
using Panel = config::OpeningEventRow::Panel;

const sys::ModuleRegistration<OpenActivityCtrl> kModule("openActivity");
// The advance event's line of the day is the character window's featured tab.
const FeaturedLineRegistration kFeaturedLine([] { return OpenActivityCtrl::instance->getModel().getAdvancedType(); });

// The plan's button is the icon of its event.
const FuncOpenRegistration kGoldPlan(
    "fun_open_gold_plan", {.openView = [](const Value&) { OpenActivityCtrl::instance->openYuanBaoReturnView(); },
                           .getButton = [](bool) { return MainCtrl::instance->getActBtn(ACT_YUANBAO_RETURN); }});
const FuncOpenRegistration kFirstCharge(
    "fun_open_firstCharge",
    {.button = FuncButton::Rows,
     .openView = [](const Value&) { OpenActivityCtrl::instance->openOpenFirstView(); },
     .checkRedPoint = [] { OpenActivityCtrl::instance->getModel().checkOpenFirstChargeRedPoint(); }});

// These objects are built during static initialisation, so the lambdas look the controller up only
// when called. Both daily first-charge events lead to one window, and the two hall keys open the
// first tab of panel type 1 or 2.
const sys::JumpRegistration kJumps[] = {
    {ACT_INVEST_PLAN, [] { OpenActivityCtrl::instance->openInvestPlanView(); }},
    {ACT_HUNDRED_RETURN, [] { OpenActivityCtrl::instance->openHundredReturnView(); }},
    {ACT_EVERY_FIRSTCHARGE, [] { OpenActivityCtrl::instance->openEveryFirstView(); }},
    {ACT_EVERY_FIRSTCHARGE_TWO, [] { OpenActivityCtrl::instance->openEveryFirstView(); }},
    {ACT_YUANBAO_RETURN, [] { OpenActivityCtrl::instance->openYuanBaoReturnView(); }},
    {ALL_OPEN_KEY, [] { OpenActivityCtrl::instance->openView({.panelType = 1, .tab = 1}); }},
    {ALL_EVERY_KEY, [] { OpenActivityCtrl::instance->openView({.panelType = 2, .tab = 1}); }},
};

/// An opening event that the table lacks is shown by its own id, and told of once; past the first 256 such ids, which
/// only a server gone wrong sends, no longer told of.
void warnOnce(uint32_t id) {
    static std::set<uint32_t> told;
    // The size is tested first, so a full set takes no more ids and stops growing. For an id
    // already told of, insert() gives false and nothing is logged.
    if (told.size() < 256 && told.insert(id).second) engine::logWarning("No opening event {} in ActSrvData", id);
}

/// The main screen's list of an open list: an event of a hall comes under the hall's key, and the opening first
/// charge, whose button is a function's, is left out. An id that the table lacks keeps its own entry.
std::vector<EventTerm> mainScreenList(const std::vector<proto::ActTerm>& list) {
    // Entries are not merged: two events of the opening hall give two entries with id 2069, each
    // with its own start and end.
    std::vector<EventTerm> shown;
    for (const proto::ActTerm& entry : list) {
        if (entry.id == ACT_OPEN_FIRSTCHARGE) continue;
        // The event's own id is the default; it stays when the row belongs to neither hall or when
        // there is no row.
        EventTerm term{.id = static_cast<int>(entry.id), .end_time = entry.end_time, .start_time = entry.start_time};
        if (const config::OpeningEventRow* row = config::ActSrvData.DATA1.find(entry.id)) {
            if (row->is_open_panel == Panel::Opening) term.id = ALL_OPEN_KEY;
            if (row->is_open_panel == Panel::Repeatable) term.id = ALL_EVERY_KEY;
        } else {
            warnOnce(entry.id);
        }
        shown.push_back(term);
    }
    return shown;
}

}  // namespace

void OpenActivityCtrl::init() {
    registerGameNetCallback(&OpenActivityCtrl::onLoadActivityIsOpenInfo);
    registerGameNetCallback(&OpenActivityCtrl::onLoadActivityInfo);
    registerGameNetCallback(&OpenActivityCtrl::onLoadActivityResultCallBack);
    registerGameNetCallback(&OpenActivityCtrl::onLoadAddActivityIsOpen);
    registerGameNetCallback(&OpenActivityCtrl::onLoadRankList);

    // Both exterior events share one handler, as do both equipment events. The handlers take no
    // payload, so the model has to work from the state current at the time of the call.
    listen(ExteriorEvent::ADVANCED_UI, &OpenActivityCtrl::advancedSuccess);
    listen(EquipEvent::EQUIP_LIST, &OpenActivityCtrl::setEquipInfo);
    listen(EquipEvent::EQUIP_CHANGE, &OpenActivityCtrl::setEquipInfo);
    listen(LoginEvent::LoginSuccess, &OpenActivityCtrl::sendActivityIsOpen);
    listen(ExteriorEvent::INIT_DATA_COM, &OpenActivityCtrl::advancedSuccess);
    listen(GameEvent::CROSS_DAY_EVENT, &OpenActivityCtrl::crossDay);
}

// Requests ------------------------------------------------------------------------------------------------------------

void OpenActivityCtrl::sendActivityIsOpen() {
    sendGameNetProto(proto::P30801{.type = proto::P30801::kOpening});
}

void OpenActivityCtrl::sendActivityByID(int64_t activityId) {
    sendGameNetProto(proto::P30803{.id = proto::fit(activityId)});
}

// Only the lib is sent, since a lib built by libOf already contains its event: row 3 of event 600
// is 600 * 10000 + 3 = 6000003. The second id is accepted but not used.
void OpenActivityCtrl::sendReceive(int64_t lib, int64_t) {
    sendGameNetProto(proto::P30805{.lib = proto::fit(lib)});
}

void OpenActivityCtrl::sendRank(int type, int start, int len) {
    sendGameNetProto(proto::P30808{.type = proto::fit(type), .start = proto::fit(start), .len = proto::fit(len)});
}

// Messages ------------------------------------------------------------------------------------------------------------

void OpenActivityCtrl::onLoadActivityIsOpenInfo(const proto::U30802& msg) {
    // An operated list must leave before setOpenUpData, or it would be stored as the list of
    // opening events.
    if (msg.type == proto::P30801::kOperated) return sys::fire(OpenActivityEvent::OPERATED_OPEN_LIST, msg);
    _model.setOpenUpData(msg);
    // The list carries only ids and times; the rows and their states come with each event's
    // record, so one request goes out per entry.
    for (const proto::ActTerm& entry : msg.list) sendActivityByID(entry.id);
    // Kept as a member so that fireOpenActivityListEvent can send it again without a new message.
    _newList = mainScreenList(msg.list);
    fireOpenActivityListEvent();
}

void OpenActivityCtrl::onLoadAddActivityIsOpen(const proto::U30807& msg) {
    if (msg.type == proto::P30801::kOperated) return sys::fire(OpenActivityEvent::OPERATED_ADDED, msg);
    // Additions follow the path of the full list: model first, then a record request for each,
    // then the main screen. The event's flag is true here and false for the full list.
    _model.addOpenUpData(msg);
    for (const proto::ActTerm& entry : msg.list) sendActivityByID(entry.id);
    sys::fire(OpenActivityEvent::OPEN_CLOSE_EVENT, mainScreenList(msg.list), true);
}

void OpenActivityCtrl::onLoadActivityInfo(const proto::U30804& msg) {
    // Runs for every record, operated ones included, before the switch hands it to the event's own
    // setter.
    _model.setServerData(msg);
    switch (msg.id) {
        case ACT_ADVANCE:
        case ACT_EVERY_ADVANCE: return _model.setAdvanceActivityData(msg);
        case ACT_SURFACE_SPRINT: return _model.setSurfaceSprintData(msg);
        case ACT_SURFACE_PEOPLE: return _model.setSurfacePeopleData(msg);
        case ACT_TOTAL_RECHARGE:
        case ACT_EVERY_TOTAL_RECHARGE_1:
        case ACT_EVERY_TOTAL_RECHARGE_2: return _model.setTotalRechargeData(msg);
        case ACT_PEOPLE_RECHARGE: return _model.setPeopleRechargeData(msg);
        case ACT_FLASH_SCALE:
        case ACT_EVERY_FLASH_SCALE: return _model.setFlashScaleData(msg);
        case ACT_EQUIP_UPGRADE: return _model.setEquipUpgradeData(msg);
        case ACT_INVEST_PLAN: return _model.setInvestPlanData(msg);
        // Nothing more is taken from this event's record than what setServerData took; whether it
        // was bought is set by the claim result.
        case ACT_HUNDRED_RETURN: return;
        case ACT_OPEN_FIRSTCHARGE: return _model.setOpenFirstRechargeData(msg);
        case ACT_EVERY_FIRSTCHARGE:
        case ACT_EVERY_FIRSTCHARGE_TWO: return _model.setEveryFirstRechargeData(msg);
        case ACT_YUANBAO_RETURN: return _model.setYuanBaoReturnData(msg);
        case ACT_DAILY_CHARGE_RETURN:
        case ACT_DAILY_CHARGE_RETURN_TWO: return _model.setMeiRiTehuiData(msg);
        // The cases above cover every id that isOpeningId accepts, so what arrives here is an
        // operated event. A new opening id needs a case here, one in the claim switch and one in
        // isOpeningId; without the first, its record would be sent on as an operated one.
        default: return sys::fire(OpenActivityEvent::OPERATED_RECORD, msg);
    }
}

void OpenActivityCtrl::onLoadActivityResultCallBack(const proto::U30806& msg) {
    const int id = static_cast<int>(msg.id);
    const int64_t lib = msg.lib;
    // Unlike a record, the claim result of an operated event does not touch this model.
    if (!isOpeningId(msg.id)) return sys::fire(OpenActivityEvent::OPERATED_CLAIM, msg);
    // Where several event ids share a setter, the id goes along with the lib to tell them apart;
    // events with a single id pass the lib alone or the whole message.
    switch (id) {
        case ACT_ADVANCE:
        case ACT_EVERY_ADVANCE: return _model.changeAdvanceRewardState(lib, id);
        case ACT_SURFACE_SPRINT: return _model.changeSurfaceRewardState(lib);
        case ACT_SURFACE_PEOPLE: return _model.changeSurfacePeopleRewardState(lib);
        case ACT_TOTAL_RECHARGE:
        case ACT_EVERY_TOTAL_RECHARGE_1:
        case ACT_EVERY_TOTAL_RECHARGE_2: return _model.changeTotalChargeRewardState(lib, id);
        case ACT_PEOPLE_RECHARGE: return _model.changePeopleChargeRewardState(lib);
        case ACT_FLASH_SCALE:
        case ACT_EVERY_FLASH_SCALE: return _model.changeFlashScaleRewardState(lib, id);
        case ACT_EQUIP_UPGRADE: return _model.changeEquipUpgradeRewardState(lib);
        case ACT_INVEST_PLAN: return _model.InvestPlanDataUpdate(msg);
        case ACT_HUNDRED_RETURN:
            // Marked before the event is fired, so that a listener asking isHundredComplate()
            // already gets true.
            _model.setHundredComplate(true);
            return sys::fire(OpenActivityEvent::OPEN_CLOSE_EVENT, {EventTerm{.id = ACT_HUNDRED_RETURN}}, false);
        case ACT_OPEN_FIRSTCHARGE: return _model.changeOpenFirstRechargeState(lib);
        case ACT_EVERY_FIRSTCHARGE:
        case ACT_EVERY_FIRSTCHARGE_TWO: return _model.changeEveryFirstRechargeState(lib, id);
        case ACT_YUANBAO_RETURN: return _model.YuanBaoReturnDataUpdate(msg);
        case ACT_DAILY_CHARGE_RETURN:
        case ACT_DAILY_CHARGE_RETURN_TWO: return _model.setDailyWelfareData(lib, id);
        default: return;
    }
}

void OpenActivityCtrl::onLoadRankList(const proto::U30809& msg) {
    // An empty ranking has no leader, and front() on an empty list is undefined.
    if (msg.list.empty()) return;
    // Only the leader is looked up. The details come in a later answer, so UPDATE_SPRINT_RANK_INFO
    // follows the rank list with a delay.
    PlayerInfoCtrl::instance->getPlayerInfo(msg.list.front().id, guard([](const proto::U17302& info) {
                                                sys::fire(OpenActivityEvent::UPDATE_SPRINT_RANK_INFO, info);
                                            }));
}

// Listeners -----------------------------------------------------------------------------------------------------------

void OpenActivityCtrl::advancedSuccess() {
    // One advance can count towards any of these three events, so all are rechecked without asking
    // which are open.
    _model.changeAdvanceState(ACT_ADVANCE);
    _model.changeAdvanceState(ACT_EVERY_ADVANCE);
    _model.changeSurfaceSprintState();
}

void OpenActivityCtrl::setEquipInfo() {
    _model.changeEquipUpgrade();
}

void OpenActivityCtrl::crossDay() {
    // A new day's rows come with the events' next data; only the daily special's dot follows the date.
    _model.checkDailyWelfareRedPoint();
}

// Windows -------------------------------------------------------------------------------------------------------------

void OpenActivityCtrl::fireOpenActivityListEvent() {
    // The list goes out first and the first-charge event second, because mainScreenList leaves the
    // opening first charge out and its button needs a signal of its own.
    sys::fire(OpenActivityEvent::OPEN_CLOSE_EVENT, _newList, false);
    sys::fire(OpenActivityEvent::UPDATE_OPEN_FIRST_CHARGE_CLOSE);
}

void OpenActivityCtrl::openView(OpenActivityPage page) {
    OpeningWindows::openHall(page);
}

void OpenActivityCtrl::openInvestPlanView() {
    if (!_model.getActOpenState(ACT_INVEST_PLAN)) return showNotice(OpenActivityTexts::kNotOpen);
    OpeningWindows::openInvestPlan();
}

void OpenActivityCtrl::openHundredReturnView() {
    // The order decides the notice: a closed event is reported as not open even if it was bought.
    if (!_model.getActOpenState(ACT_HUNDRED_RETURN)) return showNotice(OpenActivityTexts::kNotOpen);
    if (_model.isHundredComplate()) return showNotice(OpenActivityTexts::kHundredIsBought);
    OpeningWindows::openHundredReturn();
}

void OpenActivityCtrl::openYuanBaoReturnView() {
    if (!_model.getActOpenState(ACT_YUANBAO_RETURN)) return showNotice(OpenActivityTexts::kNotOpen);
    // The tiers are built from the config on the first successful opening and reused afterwards;
    // they must be ready before the window is opened below.
    if (_yuanbaoCfg.empty()) {
        const auto& rows = config::ActSrvData.yuanbaoReturn;
        for (const auto& [key, row] : rows) {
            // Rows of type 0 are not tiers themselves, though a tier may point to one as its other
            // award.
            if (row.type == 0) continue;
            // A tier's value is the key of another row: a row with type 3 and value 12 takes the
            // row under key 12 as its other award, or none if that key is missing. Should two rows
            // share a type, the later one replaces the earlier.
            const config::CurrencyReturnRow* award = rows.find(row.value);
            _yuanbaoCfg.insert_or_assign(
                row.type, CurrencyReturnTier{.row = row, .otherAward = award ? std::optional(*award) : std::nullopt});
        }
    }
    OpeningWindows::openYuanBaoReturn();
}

void OpenActivityCtrl::openOpenFirstView() {
    OpeningWindows::openOpenFirstCharge();
}

void OpenActivityCtrl::openEveryFirstView() {
    OpeningWindows::openEveryFirstCharge();
}

bool OpenActivityCtrl::isBuyYuanBaoReturn(int base, int type) const {
    // The set holds libs, so base 1200 and type 3 are looked up as 12000003.
    return _model.getYuanBaoReturnData().bought.contains(libOf(base, type));
}

bool OpenActivityCtrl::isBuyAllYBReturn() const {
    // Rows of type 0 cannot be bought and count as done, so they do not hold the answer at false.
    // A table without tiers gives true.
    return std::ranges::all_of(config::ActSrvData.yuanbaoReturn, [this](const auto& entry) {
        const config::CurrencyReturnRow& row = entry.second;
        return row.type == 0 || isBuyYuanBaoReturn(row.base, row.type);
    });
}

}  // namespace game
