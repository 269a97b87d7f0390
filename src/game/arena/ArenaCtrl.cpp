/*
 * Sends the arena's requests, stores each answer in the model, and announces it so that open
 * screens redraw. The state is first asked for at login. A challenge remembers whether it is
 * decided without the arena's scene: if so, its result opens the result window at once and the
 * state and rivals are asked for anew; if not, the result is only stored, for the replay to read.
 * Scene changes decide the way back to the arena page.
 */
#include "game/arena/ArenaCtrl.h"

#include "data/cfg/MapData.h"
#include "engine/base/Log.h"
#include "game/arena/ArenaAwardView.h"
#include "game/arena/ArenaEvent.h"
#include "game/arena/ArenaFinishView.h"
#include "game/arena/ArenaRecordView.h"
#include "game/arena/ArenaView.h"
#include "game/arena/fight/ArenaFightView.h"
#include "game/common/CommonCtrl.h"
#include "game/common/TabPage.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/jump/JumpManager.h"
#include "game/login/LoginEvent.h"
#include "game/scene/SceneEvent.h"
#include "sys/EventManager.h"

namespace game {
namespace {

const sys::ModuleRegistration<ArenaCtrl> kModule("arena");
const TabHostRegistration<ArenaCtrl> kTabs("ArenaCtrl");
const FuncOpenRegistration kEntry("fun_open_battle",
                                  {.button = FuncButton::Rows, .tab = "BattleArena", .hasTabDots = true});

/// The arena page's own jump: a container tab.
constexpr config::Jump kArenaJump{.kind = config::Jump::kTab, .id = 21};

bool isArenaScene(int sceneId) {
    // A scene without a row in the map table counts as no arena.
    const config::SceneRow* row = config::MapData.scene.find(sceneId);
    return row && row->type == config::SceneType::ARENA;
}

}  // namespace

void ArenaCtrl::init() {
    listen(LoginEvent::LoginSuccess, &ArenaCtrl::sendArenaInfoReq);
    listen(SceneEvent::CHANGE_SCENE, &ArenaCtrl::onChangeScene);
    registerGameNetCallback(&ArenaCtrl::onArenaInfo);
    registerGameNetCallback(&ArenaCtrl::onRivalInfo);
    registerGameNetCallback(&ArenaCtrl::onArenaResult);
    registerGameNetCallback(&ArenaCtrl::onArenaRecord);
    registerGameNetCallback(&ArenaCtrl::onArenaRank);
}

// The screens

TabPage& ArenaCtrl::getView(std::string_view tab) {
    return TabPages<ArenaCtrl>::get(*this, tab);
}

engine::Node* ArenaCtrl::getViewNode(std::string_view name) {
    const ArenaView* main = shown<ArenaView>();
    return main ? main->getNodeByName(name) : nullptr;
}

void ArenaCtrl::openRecordView() {
    view<ArenaRecordView>().open();
}

void ArenaCtrl::openFinishView(std::function<void()> onClose) {
    view<ArenaFinishView>().open(std::move(onClose));
}

void ArenaCtrl::openFightView() {
    ArenaFightSetup setup;
    // The rival is set only along with the player's own figure; without that, both keep the
    // setup's defaults.
    if (const ObjVoPtr main = ArenaModel::getArenaMainRoleInfo()) {
        setup.main = *main;
        if (const ObjVoPtr& rival = _model.getChallengeRivalInfo()) setup.rival = *rival;
    }
    // Only a result of 1 is a win. Without a stored result isWin also keeps its default.
    if (const proto::U20107* result = _model.getArenaResult()) setup.isWin = result->result == 1;
    view<ArenaFightView>().open(std::move(setup));
}

void ArenaCtrl::closeFightView() {
    view<ArenaFightView>().close();
}

void ArenaCtrl::openAwardView() {
    ArenaAwardView& awards = view<ArenaAwardView>();
    // The loading test matters as well: a second call while the window is still loading would open
    // it again.
    if (!awards.isOpen() && !awards.isLoading()) awards.open();
}

void ArenaCtrl::closeAwardView() {
    view<ArenaAwardView>().close();
}

std::optional<bool> ArenaCtrl::checkPop(std::string_view tab) {
    // For other tabs this answers a plain false, not an empty optional. Before the first state
    // hasAward is false too, since its value is still empty.
    return tab == ArenaTab::kArena && (hasAward() || hasChallengeTimes());
}

// Requests

void ArenaCtrl::sendArenaInfoReq() {
    sendGameNetProto(proto::P20100{});
}

void ArenaCtrl::sendRivalInfoReq(int type) {
    sendGameNetProto(proto::P20102{.type = proto::fit(type)});
}

void ArenaCtrl::sendBuyChallengeNumReq() {
    sendGameNetProto(proto::P20104{});
}

void ArenaCtrl::sendStartArenaReq(uint32_t rank, bool noScene) {
    // Set before the request goes out, because onArenaResult reads it to choose how the result is
    // shown. It describes the last challenge sent, not a particular result.
    _isNoEnterScene = noScene;
    sendGameNetProto(proto::P20106{.rank = rank});
}

void ArenaCtrl::sendArenaRecordReq() {
    sendGameNetProto(proto::P20110{});
}

void ArenaCtrl::sendGetRewardReq() {
    sendGameNetProto(proto::P20112{});
}

void ArenaCtrl::sendLeaveArenaReq() {
    sendGameNetProto(proto::P20113{});
}

void ArenaCtrl::sendRefreshRivalReq() {
    sendGameNetProto(proto::P20114{});
}

void ArenaCtrl::sendRankList() {
    sendGameNetProto(proto::P20115{});
}

// Answers

void ArenaCtrl::onArenaInfo(const proto::U20101& info) {
    // Holds the raw `daily`, where 0 means that the reward waits. It is stored together with the
    // model before the event, whose listeners read both.
    _hasAward = info.daily;
    _model.setArenaInfo(info);
    sys::fire(AreanEvent::UPDATE_INFO);
}

void ArenaCtrl::onRivalInfo(const proto::U20103& list) {
    _model.setRivalInfo(list);
    sys::fire(AreanEvent::RIVALS);
}

void ArenaCtrl::onArenaResult(const proto::U20107& result) {
    // Stored in both cases and before anything opens, since the result window and the replay take
    // the result from the model and not from a parameter.
    _model.setArenaResult(result);
    // A fight in the arena's scene shows its result when its replay ends.
    if (!_isNoEnterScene) return;
    // No callback is passed, so dismissing the window only closes it: there is no scene to leave.
    openFinishView();
    sendArenaInfoReq();
    sendRefreshRivalReq();
}

void ArenaCtrl::onArenaRecord(const proto::U20111& records) {
    _model.setArenaRecord(records);
    sys::fire(AreanEvent::RECORDS);
}

void ArenaCtrl::onArenaRank(const proto::U20116& ranks) {
    _model.setRankInfo(ranks);
    sys::fire(AreanEvent::RANKS);
}

void ArenaCtrl::onChangeScene(int from, int to) {
    // Only leaving an arena scene matters; entering one from elsewhere does nothing here.
    if (!isArenaScene(from)) return;
    // Going from one arena scene to another opens the arena's tab directly and returns before the
    // tutorial flag is read or cleared.
    if (isArenaScene(to)) return CommonCtrl::instance->openContainer(ArenaTab::kArena);
    if (!_isGuide) sys::JumpManager::jumpToView(kArenaJump);
    // The flag holds back one jump only: a tutorial fight stays where it ends, and the next
    // departure jumps to the arena page again unless the flag has been set anew.
    _isGuide = false;
}

}  // namespace game
