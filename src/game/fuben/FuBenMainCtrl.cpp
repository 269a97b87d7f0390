/*
 * Sends the requests to enter, leave, reset and harvest dungeons, and turns the server's answers
 * into kept records and events for the views. `_curFbData` carries a run from request to answer:
 * `enterFuben` and the team methods write it, and `fubenEnterRes` confirms, completes or drops it.
 * Handlers store a record before they fire its event, so listeners that read it back through the
 * getters find the new state. Changes in counts and role attributes lead through `redrawLobbies`
 * to the red dots in `popList`.
 */
#include "game/fuben/FuBenMainCtrl.h"

#include <algorithm>

#include "data/cfg/DungeonData.h"
#include "data/cfg/MapData.h"
#include "data/proto/proto_210.h"
#include "engine/base/Log.h"
#include "game/GameEvent.h"
#include "game/base/Notices.h"
#include "game/common/CommonCtrl.h"
#include "game/common/SettlementEvent.h"
#include "game/convoy/ConvoyCtrl.h"
#include "game/fuben/FBEvent.h"
#include "game/fuben/FuBenKind.h"
#include "game/fuben/FuBenTexts.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/jump/JumpManager.h"
#include "game/notice/NoticeHooks.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"

namespace game {
namespace {

constexpr std::string_view kAtom = "fun_open_fuben";

const sys::ModuleRegistration<FuBenMainCtrl> kModule("fuben");
const NoticeTipActionRegistration kDungeonPrompt({PromptType::FuBen},
                                                 {.go = [](const NoticeTipCommand&, std::string_view tab) {
                                                     FuBenMainCtrl::instance->openView(tab);
                                                 }});
const TabHostRegistration<FuBenMainCtrl> kTabs("FuBenMainCtrl");
const FuncOpenRegistration kEntry(kAtom, {.button = FuncButton::Rows, .hasTabDots = true, .openView = [](const Value&) {
                                              FuBenMainCtrl::instance->openView();
                                          }});
/// The jump that enters a dungeon, named by its argument, without its lobby.
const sys::JumpRunRegistration kEnterDungeonJump(53, [](int dungeonId) {
    // An id that the table does not have is ignored; otherwise `false` keeps the lobby from
    // opening after the run.
    if (const auto* dungeon = FuBenMainCtrl::instance->getBaseDataById(dungeonId)) {
        FuBenMainCtrl::instance->enterFuben(*dungeon, false);
    }
});

}  // namespace

// `showView` is not the table's to say: `enterFuben` sets it from its argument, and
// `fubenEnterRes` sets it to false.
FubenRecord FubenRecord::of(const config::DungeonRow& row) {
    return {.id = row.id, .type = row.type, .name = row.name};
}

void FuBenMainCtrl::init() {
    for (const auto& [type, rows] : config::DungeonData.dungeon) {
        // The map keeps the addresses of the table's rows and no copies, so the table must stay in
        // place as long as this controller lives. Of two rows with one id the later wins.
        for (const config::DungeonRow& row : rows) _fbBaseData[row.id] = &row;
    }

    listen(GameEvent::MAIN_UI_IS_OPEN, [this] { mainUIopen(); });
    // Makes a listener for one kind of change, given as a pointer to the flag in
    // `FuBenLobbyRedraw`. Until the full list of counts has come it does nothing:
    // `firstOpenDungeon` takes a missing counter for a dungeon not entered today, so dots worked
    // out earlier could light up wrongly. The list itself redraws through `countsChanged`.
    const auto whenCounted = [this](bool FuBenLobbyRedraw::*when) {
        return [this, when] {
            if (!_enterDataIsInit) return;
            redrawLobbies(when);
            CommonCtrl::instance->updatePop(kAtom);
        };
    };
    listen(RoleInfoEvent::changeOf(&Attributes::vip_lev), whenCounted(&FuBenLobbyRedraw::vip));
    listen(RoleInfoEvent::changeOf(&Attributes::role_fc), whenCounted(&FuBenLobbyRedraw::power));
    listen(RoleInfoEvent::changeOf(&Attributes::role_lev), whenCounted(&FuBenLobbyRedraw::level));

    registerGameNetCallback(&FuBenMainCtrl::updataFubenEnterCount);
    registerGameNetCallback(&FuBenMainCtrl::updataOneFubenEnterCount);
    registerGameNetCallback(&FuBenMainCtrl::fubenTimeCountDown);
    registerGameNetCallback(&FuBenMainCtrl::fubenRemainingTime);
    registerGameNetCallback(&FuBenMainCtrl::fubenFightInfo);
    registerGameNetCallback(&FuBenMainCtrl::fubenSettlementInfo, MessageReach::Result);
    registerGameNetCallback(&FuBenMainCtrl::syncFubenCD);
    registerGameNetCallback(&FuBenMainCtrl::fubenEnterRes);
    registerGameNetCallback(&FuBenMainCtrl::fubenHungPos);
}

// Entering and leaving

void FuBenMainCtrl::enterFuben(const FubenRecord& record, bool showView) {
    if (ConvoyCtrl::instance->getConvoyStatus()) {
        showNotice(FuBenTexts::kNoEntryWhileEscorting, NoticeChannel::SPECIAL_NOTICE);
        return;
    }
    FubenRecord entering = record;
    entering.showView = showView;
    // The kind's hook runs once `showView` is set and before the record is stored, so that any
    // change it makes to this copy reaches both `_curFbData` and `_lastEntries`.
    if (const FuBenKind* kind = FuBenKind::find(record.type); kind && kind->entering) kind->entering(entering);
    sys::fire(SettlementEvent::CLOSE_SETTLEMENT_VIEW);
    // What is left of the previous stay goes before the request, so that it cannot be shown as the
    // new run's.
    forgetFight();
    _curFbData = entering;
    // Kept beyond the run, so that `fubenEnterRes` can restore `showView` when the server enters
    // this dungeon again without a request.
    _lastEntries[entering.id] = entering;
    sendGameNetProto(proto::P13501{.id = proto::fit(entering.id)});
}

// `_curFbData` stays as it is, since this only asks to leave and the role is still inside until
// the server moves it.
void FuBenMainCtrl::exitFuben() {
    forgetFight();
    sendGameNetProto(proto::P13502{});
}

void FuBenMainCtrl::forgetFight() {
    _remainingData.reset();
    _fightData.reset();
}

// A team record whose id is 0 marks a run that is still to come; `fubenEnterRes` fills in the id
// and the name.
void FuBenMainCtrl::enterMultiFuben() {
    _curFbData = FubenRecord{.type = config::kTeamDungeon, .showView = true};
    sendGameNetProto(proto::P21009{});
}

void FuBenMainCtrl::joinMultiTeam() {
    // The mark is of a coming run: a team record that comes during a run leaves the run's own record alone.
    const bool inRun = _curFbData && _curFbData->type == config::kTeamDungeon && _curFbData->id != 0;
    // A team record with an id is a run under way, and a previous map of the dungeon type means
    // that the role is in a dungeon; in both cases the mark would overwrite a record in use.
    if (inRun || _prevMapType == static_cast<int>(config::SceneType::DUNGEON)) return;
    _curFbData = FubenRecord{.type = config::kTeamDungeon, .showView = false};
}

// Settles what `_curFbData` says once the server has answered. A record that already has its id,
// as `enterFuben` writes it, passes through unchanged when `res` is not 0. The event is fired in
// every case, a refusal included, and after the record is settled.
void FuBenMainCtrl::fubenEnterRes(const proto::U13518& answer) {
    const config::DungeonRow* entered = getBaseDataById(static_cast<int>(answer.id));
    if (answer.res == 0) {
        // The entry was refused, so the record of the run must not outlive it.
        _curFbData.reset();
    } else if (_curFbData && _curFbData->id == 0 && _curFbData->type == config::kTeamDungeon) {
        // The team dungeon is started without naming it: the server's answer says which one of the step it is.
        if (entered && entered->type == config::kTeamDungeon) {
            // Only the id and the name are filled in; `showView` stays as `enterMultiFuben` or
            // `joinMultiTeam` set it.
            _curFbData->id = entered->id;
            _curFbData->name = entered->name;
        } else {
            // The team dungeon's mark does not belong to a dungeon of another kind.
            _curFbData = entered ? FubenRecord::of(*entered) : FubenRecord{.id = static_cast<int>(answer.id)};
            _curFbData->showView = false;
        }
    } else if (!_curFbData) {
        // The server has moved the role into a dungeon unasked: the dungeon keeps what its last entry said.
        if (const auto last = _lastEntries.find(static_cast<int>(answer.id)); last != _lastEntries.end()) {
            // The whole record is taken over, `showView` included. Without a last entry the
            // table's row serves, and for an id unknown to both the record stays empty.
            _curFbData = last->second;
        } else if (entered) {
            _curFbData = FubenRecord::of(*entered);
            _curFbData->showView = false;
        }
    }
    sys::fire(FBEvent::FB_ENTER_RESULT, answer);
}

void FuBenMainCtrl::fubenGetHungPos() {
    sendGameNetProto(proto::P13512{});
}

void FuBenMainCtrl::fubenHungPos(const proto::U13513& pos) {
    // Kept besides being fired, so that `getHangPos` can answer later without another request.
    _hungPos = {static_cast<float>(pos.x), static_cast<float>(pos.y)};
    sys::fire(FBEvent::FB_HANGPOS_UPDATE, _hungPos);
}

// What the server has told

const config::DungeonRow* FuBenMainCtrl::getBaseDataById(int id) const {
    const auto row = _fbBaseData.find(id);
    return row == _fbBaseData.end() ? nullptr : row->second;
}

// The pointer leads into the map. A later message for the same dungeon overwrites the record in
// place, so a held pointer stays valid but shows the new counts.
const proto::FubenEnterCount* FuBenMainCtrl::getEnterDataById(int id) const {
    const auto record = _fubenEnterCountList.find(id);
    return record == _fubenEnterCountList.end() ? nullptr : &record->second;
}

// The first condition with the label counts. The 0 for a missing one reads as no demand in
// comparisons such as `getCond(...) <= have`.
int FuBenMainCtrl::getCond(const config::Conditions& conds, std::string_view label) {
    const auto cond = std::ranges::find(conds, label, &config::Condition::label);
    return cond == conds.end() ? 0 : cond->target_value;
}

const config::DungeonResetPrice* FuBenMainCtrl::getResetLossData(int id, int n) {
    const auto* prices = config::DungeonData.resetLoss.find(id);
    if (!prices) return nullptr;
    // The search goes by the row's `count` and not by its position: for `n` 3 it takes the row
    // whose `count` is 3, wherever it stands, and gives null if there is none.
    const auto price = std::ranges::find(*prices, n, &config::DungeonResetPrice::count);
    return price == prices->end() ? nullptr : &*price;
}

void FuBenMainCtrl::updataFubenEnterCount(const proto::U13500& all) {
    // The list is merged in: a dungeon that it does not name keeps the record it had.
    for (const proto::FubenEnterCount& record : all.list) _fubenEnterCountList[static_cast<int>(record.id)] = record;
    // Set before `countsChanged`, so that rules and listeners run from there already see the
    // counts as loaded.
    _enterDataIsInit = true;
    countsChanged();
}

// Replaces one dungeon's record, or adds it if there was none. `_enterDataIsInit` is left alone,
// because a single record does not stand for the full list.
void FuBenMainCtrl::updataOneFubenEnterCount(const proto::U13529& one) {
    _fubenEnterCountList[static_cast<int>(one.id)] = {
        .id = one.id, .count = one.count, .count_day = one.count_day, .count_his = one.count_his, .reset = one.reset};
    countsChanged();
}

// The dots are worked out before the event goes out, so a listener that asks `isComplate` gets the
// new answer.
void FuBenMainCtrl::countsChanged() {
    redrawLobbies(&FuBenLobbyRedraw::counts);
    sys::fire(FBEvent::FB_COUNT_UPDATE);
}

void FuBenMainCtrl::fubenTimeCountDown(const proto::U13503& record) {
    _countDownData = record;
    sys::fire(FBEvent::FB_COUNT_DOWN_TIME, record);
}

void FuBenMainCtrl::fubenRemainingTime(const proto::U13504& record) {
    _remainingData = record;
    sys::fire(FBEvent::FB_REMAINING_TIME, record);
}

// Both the server's message, through `fubenFightInfo`, and other controllers come this way, so the
// kept record and the event cannot differ.
void FuBenMainCtrl::setFightData(const FubenFightInfo& info) {
    _fightData = info;
    sys::fire(FBEvent::FB_UPDATE_FIGHT_INFO, *_fightData);
}

void FuBenMainCtrl::fubenFightInfo(const proto::U13510& record) {
    setFightData({.id = record.id, .cell = record.cell, .mon = record.mon});
}

void FuBenMainCtrl::openResult(int viewType, config::Gains items, FubenResult result) {
    sys::fire(SettlementEvent::OPEN_SETTLEMENT_VIEW,
              SettlementRecord{.viewType = viewType, .list = std::move(items), .others = std::move(result)});
}

void FuBenMainCtrl::fubenSettlementInfo(const proto::U13511& result) {
    const int id = static_cast<int>(result.id);
    // A result other than 1 keeps the failure screen and needs no kind. For a win, the kind's
    // `wonScreen` decides, and a negative one means that it has no screen here: with -1 the
    // handler logs the id and opens nothing.
    int viewType = SettlementType::fail;
    if (result.res == 1) {
        const FuBenKind* kind = FuBenKind::ofDungeon(id);
        if (!kind || kind->wonScreen < 0) return engine::logInfo("No result screen for dungeon {}", id);
        viewType = kind->wonScreen;
    }
    openResult(viewType, settlementGains(result.list), {.id = id, .res = result.res});
}

// The id tells the two apart: with 0 the run has not begun and the mark goes, while a run that has
// its id keeps its record.
void FuBenMainCtrl::dropComingTeamRun() {
    if (_curFbData && _curFbData->type == config::kTeamDungeon && _curFbData->id == 0) _curFbData.reset();
}

void FuBenMainCtrl::setMultiGrade(const proto::U13520& record) {
    _multiGrade = record;
    sys::fire(FBEvent::SYNC_GRADE_INFO);
}

// Passed on without being kept, so a view must be listening before it calls `getFubenCD`.
void FuBenMainCtrl::syncFubenCD(const proto::U13532& record) {
    sys::fire(FBEvent::FB_SYNC_CD, record);
}

// Requests

void FuBenMainCtrl::fubenReset(int dungeonId) {
    sendGameNetProto(proto::P13514{.id = proto::fit(dungeonId)});
}

void FuBenMainCtrl::fubenHarvest(int dungeonId) {
    sendGameNetProto(proto::P13515{.id = proto::fit(dungeonId)});
}

void FuBenMainCtrl::getFubenCD(int dungeonId) {
    sendGameNetProto(proto::P13531{.id = proto::fit(dungeonId)});
}

// Lobbies

TabPage& FuBenMainCtrl::getView(std::string_view tab) {
    return TabPages<FuBenMainCtrl>::get(*this, tab);
}

bool FuBenMainCtrl::hasView(std::string_view tab) const {
    return TabPages<FuBenMainCtrl>::has(tab);
}

// Hands out the last result and works nothing out; `checkRedPoint` does that.
std::optional<bool> FuBenMainCtrl::checkPop(std::string_view tab) {
    return isComplate(tab);
}

// Three answers are possible: nothing if the dot was never worked out, or else the last result,
// true or false.
std::optional<bool> FuBenMainCtrl::isComplate(std::string_view tab) const {
    const auto flag = popList.find(tab);
    return flag == popList.end() ? std::nullopt : std::optional(flag->second);
}

void FuBenMainCtrl::checkRedPoint(std::string_view tab) {
    // Before the role exists the dot is left unknown and not set to false, so `isComplate` still
    // gives nothing.
    if (!MainRoleVo::instance) return;
    const bool show = computePop(tab);
    popList.insert_or_assign(std::string(tab), show);
    setPop(tab, show);
}

void FuBenMainCtrl::redrawLobbies(bool FuBenLobbyRedraw::*when) {
    for (const FuBenLobby* lobby : FuBenLobby::inOrder()) {
        // `when` picks the flag to test: with `&FuBenLobbyRedraw::vip`, only lobbies whose
        // `redrawOn.vip` is set have their rule run, and the others keep their dots.
        if (lobby->redrawOn.*when) checkRedPoint(lobby->key);
    }
}

}  // namespace game
