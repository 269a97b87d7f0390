/*
 * Sends the board game's requests and turns the server's answers into model changes, events and
 * windows. Asking for the board or the logs only sends a request; the window opens when its answer
 * arrives, after the model has been filled. The board's data is also fetched at login, and a flag
 * set with the request keeps that answer from opening the window. The other windows learn of
 * changes through events fired here.
 */
#include "game/monopoly/MonopolyCtrl.h"

#include "data/cfg/MonopolyData.h"
#include "game/bag/BagCtrl.h"
#include "game/base/Hud.h"
#include "game/base/NoticeEvent.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/login/LoginEvent.h"
#include "game/monopoly/MonopolyEvent.h"
#include "game/monopoly/MonopolyLogsView.h"
#include "game/monopoly/MonopolyRules.h"
#include "game/monopoly/MonopolyShowRewardView.h"
#include "game/monopoly/MonopolyView.h"
#include "game/settlement/SettlementActivityViews.h"

namespace game {
namespace {

// The registration and the red point event both use this name, so a dot reaches the button
// registered under it.
constexpr std::string_view kFunction = "fun_open_monopoly";

const sys::ModuleRegistration<MonopolyCtrl> kModule("monopoly");
const FuncOpenRegistration kEntry(kFunction, {.button = FuncButton::Rows,
                                              .openView = [](const Value&) { MonopolyCtrl::instance->showView(); },
                                              .checkRedPoint = [] { MonopolyCtrl::instance->checkRedPoint(); }});
/// The lap's result screen; the offline reward borrows it under a type of its own.
const SettlementViewRegistration<SettlementMonopolyView> kResult(SettlementType::monopoly);

}  // namespace

void MonopolyCtrl::init() {
    // No message numbers are given: the parameter type of each handler tells which answer it
    // takes.
    registerGameNetCallback(&MonopolyCtrl::onGetMonopolyData);
    registerGameNetCallback(&MonopolyCtrl::onMonopolyDrawHandler);
    registerGameNetCallback(&MonopolyCtrl::onMonopolyDiceHandler);
    registerGameNetCallback(&MonopolyCtrl::onGetMonopolyLogs);
    listen(LoginEvent::LoginSuccess, &MonopolyCtrl::LoginSuccess);
    listen(NoticeEvent::TABLE_NOTICE_ARRIVED, [this](const std::string& type) {
        // These are how the server refuses a throw of the board game.
        if (type == "notice_monopoly_max_pos" || type == "notice_monopoly_not_draw") onSetMonopolyBeginBtn(true);
    });
}

// Requests
// -------------------------------------------------------------------------------------------------------------

void MonopolyCtrl::sendMonopolyData(bool silent) {
    // The answer doesn't carry this flag, so it is kept here until then. One flag serves all
    // requests: if a second call is made before the first answer, both answers follow the second
    // call's value.
    _isLogin = silent;
    sendGameNetProto(proto::P16500{});
}

void MonopolyCtrl::sendMonopolyDraw() {
    sendGameNetProto(proto::P16502{});
}

void MonopolyCtrl::sendMonopolyDice() {
    sendGameNetProto(proto::P16504{});
}

void MonopolyCtrl::sendResetMonopoly() {
    sendGameNetProto(proto::P16506{});
}

void MonopolyCtrl::sendLogs() {
    sendGameNetProto(proto::P16507{});
}

// The windows
// ----------------------------------------------------------------------------------------------------------

void MonopolyCtrl::showView() {
    sendMonopolyData();
}

void MonopolyCtrl::checkRedPoint() {
    // The dice are an ordinary bag item whose id comes from the configuration; the cycles come
    // from the model, which the login request fills.
    const int64_t dice = BagCtrl::instance->getItemNum(config::MonopolyData.monopoly.one_item.value);
    sys::fire(MainEvent::MAIN_BUTTON_RED_POINT, std::string(kFunction), monopoly::hasRedPoint(dice, _model.cycles()));
}

void MonopolyCtrl::onSetMonopolyBeginBtn(bool enabled) {
    sys::fire(MonopolyEvent::BEGIN_BUTTON, enabled);
}

void MonopolyCtrl::showReawrdView() {
    MonopolyShowRewardView& preview = view<MonopolyShowRewardView>();
    if (preview.isClose()) preview.open();
}

void MonopolyCtrl::openMonopolyLogsView() {
    sendLogs();
}

// Messages
// -------------------------------------------------------------------------------------------------------------

void MonopolyCtrl::LoginSuccess() {
    sendMonopolyData(true);
}

void MonopolyCtrl::onGetMonopolyData(const proto::U16501& record) {
    _model.initData(record);
    // A silent answer stops here, with the model filled but no event fired and no window opened.
    if (_isLogin) return;
    // Lets a board that is already open redraw; a closed one is opened below and starts from the
    // filled model.
    sys::fire(MonopolyEvent::BOARD_UPDATE);
    MonopolyView& board = view<MonopolyView>();
    if (board.isClose()) board.open();
}

void MonopolyCtrl::onMonopolyDrawHandler(const proto::U16503& record) {
    _model.changeDraw(record.draw);
}

void MonopolyCtrl::onMonopolyDiceHandler(const proto::U16505& record) {
    // The model is changed before the event, so a listener that reads the roll values already
    // finds this throw in them.
    _model.changeRoll(1);
    _model.changeRollAvatar(1);
    sys::fire(MonopolyEvent::DICE_ROLLED, record);
}

void MonopolyCtrl::onGetMonopolyLogs(const proto::U16508& record) {
    _model.setLogData(record);
    MonopolyLogsView& logs = view<MonopolyLogsView>();
    if (logs.isClose()) logs.open();
}

}  // namespace game
