/*
 * Data runs one way: a request goes out and returns nothing, its reply is put into the model, and
 * then an event or a screen makes the players' views read the model again. Login starts this by
 * asking for the couple's overview, whose reply also leads to a lookup of the partner. Screens
 * open behind a check that they are neither open nor loading, so a repeated reply or tap changes
 * nothing. The red flags take another path, from `setPop` to the button's dot.
 */
#include "game/marry/MarryCtrl.h"

#include <stdexcept>

#include "data/cfg/Lang.h"
#include "data/cfg/MarryData.h"
#include "data/proto/proto_151.h"
#include "engine/base/Log.h"
#include "game/base/GameState.h"
#include "game/base/Hud.h"
#include "game/base/NoticeEvent.h"
#include "game/base/Notices.h"
#include "game/common/PlayerActions.h"
#include "game/friend/FriendEvent.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/login/LoginEvent.h"
#include "game/marry/ExpressPromiseView.h"
#include "game/marry/ExpressSendView.h"
#include "game/marry/FlowerReceiveView.h"
#include "game/marry/FlowerView.h"
#include "game/marry/MarryAlertView.h"
#include "game/marry/MarryEvent.h"
#include "game/marry/MarryGuideView.h"
#include "game/marry/MarryHallView.h"
#include "game/marry/MarrySuccessView.h"
#include "game/marry/MarryTexts.h"
#include "game/playerInfo/PlayerInfoCtrl.h"
#include "game/scene/SceneEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/task/TaskCtrl.h"
#include "sys/EventManager.h"
#include "util/Markup.h"

namespace game {
namespace {

const sys::ModuleRegistration<MarryCtrl> kModule("marry");
// The lambdas of these registrations look up `instance` when they are called, so registering needs
// no controller yet.
const PlayerActionRegistration kSendFlowers(PlayerAction::SendFlowers,
                                            [](Int64 rid) { MarryCtrl::instance->openFlowerView(rid); });

/// The hall's tab from a jump's argument: a number or numeric text; anything else is none.
std::optional<int> tabOf(const Value& param) {
    if (param.isNumber()) return param.asInt();
    if (param.isText()) return engine::parseNumber<int>(param.asText());
    return std::nullopt;
}

const FuncOpenRegistration kEntry("fun_open_fuqi",
                                  {.button = FuncButton::Fixed,
                                   .openView = [](const Value& param) { MarryCtrl::instance->openView(tabOf(param)); },
                                   .checkRedPoint = [] { MarryCtrl::instance->updatePop(); }});

// The values of `guide_type`. They decide whether `guide_value` is read as a level or as a task.
constexpr int kGateLevel = 1;
constexpr int kGateTask = 2;

// Without a game state the answer is no, so callers need no null check of their own.
bool inPlay() {
    return GameState::instance && GameState::instance->isIn(GameState::State::PLAY);
}

}  // namespace

// Numbered tabs share one set of keys with the divorce panel, so tab 2 becomes "2" beside
// "divorce".
std::string MarryTab::keyOf(int tab) {
    return std::to_string(tab);
}

void MarryCtrl::init() {
    // With no rain registered the pointer stays null: removing flowers then does nothing, and
    // playing them logs an error.
    if (const FlowerRainMaker* const rain = sys::Registry<FlowerRainMaker>::newest()) {
        _flowerPlayControl = rain->make();
    }
    // The lambda drops the event's number, which `removeAllFlower` does not take.
    listen(SceneEvent::CHANGE_SCENE_ORDERED, [this](int) { removeAllFlower(); });

    // No message number is given here: the parameter type of each handler is what ties it to its
    // reply.
    registerGameNetCallback(&MarryCtrl::onDeclarationInfo);
    registerGameNetCallback(&MarryCtrl::onOverInfo);
    registerGameNetCallback(&MarryCtrl::onExpressReceiveInfo);
    registerGameNetCallback(&MarryCtrl::onGetMarryReceiveInfo);
    registerGameNetCallback(&MarryCtrl::onDivorceInfo);
    registerGameNetCallback(&MarryCtrl::onAgreeExpressInfo);
    registerGameNetCallback(&MarryCtrl::onAgreeMarryInfo);
    registerGameNetCallback(&MarryCtrl::onSuccessResult);
    registerGameNetCallback(&MarryCtrl::onGlamourInfo);
    registerGameNetCallback(&MarryCtrl::onGlamourReceiveInfo);
    registerGameNetCallback(&MarryCtrl::onPlayFlowerInfo);
    registerGameNetCallback(&MarryCtrl::syncSelfDeclaration);

    listen(LoginEvent::LoginSuccess, &MarryCtrl::onLogin);
    listen(FriendEvent::SYNC_INTIMACY, &MarryCtrl::onIntimacy);
}

void MarryCtrl::clean() {
    // The rain is stopped before its owner lets go of it; a new one is made only when `init` runs
    // again.
    if (_flowerPlayControl) _flowerPlayControl->dispose();
    _flowerPlayControl.reset();
    _model.clean();
}

// The hall and the screens
// ----------------------------------------------------------------------------------------------------------------

bool MarryCtrl::isGated() const {
    const auto& settings = config::MarryData.keyvalue;
    const int value = settings.guide_value.value;
    switch (settings.guide_type.value) {
        // A role that does not exist yet counts as gated. With a value of 30, level 29 is held
        // back and level 30 passes.
        case kGateLevel: return !MainRoleVo::instance || MainRoleVo::instance->role_lev < value;
        // Gated until the task's controller exists and reports the task finished.
        case kGateTask: return !TaskCtrl::instance || !TaskCtrl::instance->checkTaskIsFinish(value);
        // Any other kind means that no gate is set.
        default: return false;
    }
}

void MarryCtrl::openView(std::optional<int> tab, std::string_view data) {
    if (!inPlay()) return;
    // The wanted tab goes along to the guide screen, which opens in the hall's place.
    if (isGated()) {
        view<MarryGuideView>().open(tab);
        return;
    }
    auto& hall = view<MarryHallView>();
    // An open hall only changes its tab, to the overview when none is given; `data` counts for a
    // fresh opening alone.
    if (hall.isOpen()) {
        hall.selectedTab(tab.value_or(MarryTab::kOverview));
        return;
    }
    // A hall that is still loading takes the newer parameter.
    hall.open(MarryHallParam{.tab = tab, .data = data.empty() ? std::nullopt : std::optional<std::string>(data)});
}

void MarryCtrl::closeView() {
    // `madeView` gives null for a hall that was never made, so closing does not make one.
    if (auto* hall = madeView<MarryHallView>()) hall->close();
}

void MarryCtrl::selectedTab(int tab) {
    // Sent as an event, so the controller needs no hall at hand; without a listener nothing
    // happens.
    sys::fire(MarryEvent::SELECT_HALL_TAB, tab);
}

void MarryCtrl::openDivorceView(bool show) {
    sys::fire(MarryEvent::SHOW_DIVORCE, show);
}

void MarryCtrl::showJieShao() {
    sys::fire(MarryEvent::SHOW_JIESHAO);
}

bool MarryCtrl::isHallOpen() const {
    return shown<MarryHallView>() != nullptr;
}

void MarryCtrl::closeDivorceView(bool show) {
    openDivorceView(show);
}

void MarryCtrl::openExpressSendView() {
    auto& send = view<ExpressSendView>();
    // A screen may take time to load, so loading counts as open, here and in the openers below;
    // otherwise a second call would open it twice.
    if (send.isOpen() || send.isLoading()) return;
    send.open();
    closeView();
}

void MarryCtrl::closeExpressSendView() {
    auto* send = madeView<ExpressSendView>();
    // The hall comes back only if the confession screen was up or on its way. Without this check,
    // a call with no such screen would bring up the hall unasked.
    if (!send || !(send->isOpen() || send->isLoading())) return;
    send->close();
    openView();
}

void MarryCtrl::openExpressPromiseView() {
    const proto::U30907* first = _model.getExpressReceiveInfo();
    if (!first) return;
    // The id is copied because the buttons run later, when the entry behind `first` may have left
    // the queue.
    const Int64 rid = first->rid;
    // The name and the words are another player's own text, so their markup is escaped before they
    // enter the message. Labels and callbacks pair up by position: the first refuses, the second
    // accepts.
    sys::fire(
        NoticeEvent::SHOW_POP_PANEL_MSG,
        PopMsgParam{
            .btn_type = PopMsgParam::Buttons::CancelAndConfirm,
            .contens = config::lang.format(MarryTexts::kConfession, util::escapeMarkup(first->name),
                                           util::escapeMarkup(first->words)),
            .btn_text = {config::lang[MarryTexts::kRefuseConfession], config::lang[MarryTexts::kAcceptConfession]},
            .btn_callback = {[rid] { MarryCtrl::instance->answerExpress(rid, proto::P30908::kRefuse); },
                             [rid] { MarryCtrl::instance->answerExpress(rid, proto::P30908::kAccept); }}});
}

void MarryCtrl::openMarryAlertView(MarryAlertParam param) {
    auto& alert = view<MarryAlertView>();
    // A dialog already up keeps its own record; the new one is dropped together with its callback.
    if (alert.isOpen() || alert.isLoading()) return;
    alert.open(std::move(param));
}

void MarryCtrl::openMarryPromiseView() {
    auto& promise = view<ExpressPromiseView>();
    if (!promise.isOpen() && !promise.isLoading()) promise.open();
}

void MarryCtrl::openMarrySuccessView() {
    auto& success = view<MarrySuccessView>();
    if (success.isOpen() || success.isLoading()) return;
    success.open();
    // The hall makes way for the success screen, but only when that screen is really being opened.
    closeView();
}

void MarryCtrl::openFlowerView(Int64 rid) {
    auto& flowers = view<FlowerView>();
    if (flowers.isOpen() || flowers.isLoading()) return;
    // Set before opening, so the window can ask for its target, and only past the check above, so
    // a window already up keeps the person it was opened for.
    _flowerTarget = rid;
    flowers.open();
}

void MarryCtrl::openFlowerReceiveView() {
    auto& received = view<FlowerReceiveView>();
    if (!received.isOpen() && !received.isLoading()) received.open();
}

void MarryCtrl::removeAllFlower() {
    // Only the falling petals go; the rain itself is kept, and later flowers can play on it.
    if (_flowerPlayControl) _flowerPlayControl->dispose();
}

void MarryCtrl::playEff(int flowerId) {
    if (!_flowerPlayControl) return engine::logError("No petal rain is registered");
    _flowerPlayControl->play(flowerId);
}

std::optional<DivorceRequest> MarryCtrl::getDivorceRequest() const {
    // The result is a copy of two fields, so it outlives a later `clearDivorceRequest`.
    const auto& request = _model.getDivorceInfo();
    if (!request) return std::nullopt;
    return DivorceRequest{.from_id = request->from_id, .name = request->name};
}

// The red flags
// ---------------------------------------------------------------------------------------------------------------

void MarryCtrl::setPop(std::string_view flag, bool set) {
    // A flag that is off is stored too, which keeps it apart from one never worked out. The map
    // must be updated before the event and `updatePop`, since both lead to reading it.
    _popList.insert_or_assign(std::string(flag), set);
    sys::fire(MarryEvent::SYNC_MARRY_RED_POINT);
    updatePop();
}

bool MarryCtrl::hasPop(std::string_view flag) const {
    // The map's `std::less<>` lets a `string_view` be looked up without building a string. An
    // absent flag and one that is off both answer false.
    const auto held = _popList.find(flag);
    return held != _popList.end() && held->second;
}

void MarryCtrl::updatePop() {
    // With "CHILD" on, turning "TOY" off still gives true, so the dot stays; an empty list gives
    // false.
    const bool any = std::ranges::any_of(_popList, [](const auto& entry) { return entry.second; });
    // The same key as in the entry's registration at the top; the two have to change together.
    sys::fire(MainEvent::MAIN_BUTTON_RED_POINT, std::string("fun_open_fuqi"), any);
}

// Requests
// --------------------------------------------------------------------------------------------------------------------

void MarryCtrl::onLogin() {
    sentToGetOverInfo();
}

void MarryCtrl::sendToGetDeclarationInfo(int page) {
    sendGameNetProto(proto::P30901{.page = proto::fit(page)});
}

void MarryCtrl::publishDeclarationInfo(const std::string& words) {
    sendGameNetProto(proto::P30903{.words = words});
}

void MarryCtrl::sentToGetOverInfo() {
    sendGameNetProto(proto::P30904{});
}

void MarryCtrl::sendToExpress(Int64 tarId, const std::string& words) {
    sendGameNetProto(proto::P30906{.tar_id = tarId, .words = words});
}

void MarryCtrl::answerExpress(Int64 fromId, int type) {
    sendGameNetProto(proto::P30908{.from_id = fromId, .type = proto::fit(type)});
    // Only the answered confession leaves the queue; the others still wait for an answer.
    _model.removeExpressReceiveInfo(fromId);
    // The event carries how many still wait: with three people in the queue, answering one sends
    // 2.
    sys::fire(MarryEvent::EXPRESS_RECEIVE_INFO, static_cast<int>(_model.expressCount()));
}

void MarryCtrl::toBreakupLovers(Int64 tarId, int type) {
    sendGameNetProto(proto::P30909{.tar_id = tarId, .type = proto::fit(type)});
}

void MarryCtrl::sendToMarry(Int64 tarId, int grade, int costType) {
    sendGameNetProto(proto::P30910{.tar_id = tarId, .type = proto::fit(grade), .cost_type = proto::fit(costType)});
}

void MarryCtrl::toAnswerMarry(Int64 fromId, int result) {
    sendGameNetProto(proto::P30912{.from_id = fromId, .result = proto::fit(result)});
}

void MarryCtrl::toDivorce(Int64 fromId, int type, int bind) {
    sendGameNetProto(proto::P30913{.from_id = fromId, .type = proto::fit(type), .bind = proto::fit(bind)});
}

void MarryCtrl::answerDivorce(Int64 fromId, DivorceAnswer answer) {
    // The enum's numbers go out as they stand, `Agree` as 1 and `Refuse` as 2, so reordering it
    // would change what the server reads.
    sendGameNetProto(proto::P30915{.from_id = fromId, .result = static_cast<uint8_t>(answer)});
}

void MarryCtrl::sendToGlamour(Int64 rid) {
    sendGameNetProto(proto::P30950{.rid = rid});
}

void MarryCtrl::sendToFlowers(Int64 rid, int flower, int num) {
    sendGameNetProto(proto::P30952{.rid = rid, .flower = proto::fit(flower), .num = proto::fit(num)});
}

void MarryCtrl::getSelfDeclaration() {
    sendGameNetProto(proto::P30955{});
}

// Replies
// ---------------------------------------------------------------------------------------------------------------------

void MarryCtrl::onIntimacy(const proto::U15115& change) {
    // Every friend's intimacy comes this way; only the partner's is the couple's.
    const auto& overview = _model.getOverData();
    // Under any type but 1 and 2 there is no couple, and `object_id` is not compared at all.
    if ((overview.type != 1 && overview.type != 2) || change.rid != overview.object_id) return;
    _model.setIntimacy(change.intimacy);
    // The overview's own event is reused, so its listeners redraw with the new intimacy and need
    // no second event.
    sys::fire(MarryEvent::GET_OVER_INFO);
}

void MarryCtrl::onDeclarationInfo(const proto::U30902& page) {
    _model.setDeclarationList(page);
    sys::fire(MarryEvent::GET_DECLARATION_INFO);
}

void MarryCtrl::onOverInfo(const proto::U30905& overview) {
    _model.setOverData(overview);
    // Set for every overview, type 0 included, so that a bond that has ended is overwritten as
    // well.
    PlayerInfoCtrl::instance->setBond({.type = static_cast<int>(overview.type), .partner = overview.object_id});
    // Type 0 has no partner to look up, so the event goes out at once.
    if (overview.type == 0) {
        sys::fire(MarryEvent::GET_OVER_INFO);
        return;
    }
    // The event waits for the partner's data; fired earlier, it would make the screens draw the
    // new overview with the old partner or none.
    PlayerInfoCtrl::instance->getPlayerInfo(overview.object_id, [](const proto::U17302& partner) {
        // The answer comes later, perhaps after the controller is gone, so the instance is looked
        // up again instead of capturing `this`.
        if (!MarryCtrl::instance) return;
        MarryCtrl::instance->_model.setTargetData(partner);
        sys::fire(MarryEvent::GET_OVER_INFO);
    });
}

void MarryCtrl::onExpressReceiveInfo(const proto::U30907& confession) {
    _model.addExpressReceiveInfo(confession);
}

void MarryCtrl::onGetMarryReceiveInfo(const proto::U30911& proposal) {
    // One proposal is held at a time, unlike confessions, which queue in the model.
    _model.setMarryReceiveInfo(proposal);
    sys::fire(MarryEvent::MARRY_RECEIVE_INFO);
}

void MarryCtrl::onDivorceInfo(const proto::U30914& request) {
    // `getDivorceRequest` reads this until `clearDivorceRequest` drops it.
    _model.setDivorceInfo(request);
    sys::fire(MarryEvent::DIVORCE_RECEIVE_INFO);
}

void MarryCtrl::onAgreeExpressInfo(const proto::U30916& accepted) {
    // Stored before the hall opens, so its page can read it. Outside play `openView` does nothing,
    // and the record just stays in the model.
    _model.setAgreeExpressInfo(accepted);
    openView(MarryTab::kOverview);
}

void MarryCtrl::onAgreeMarryInfo(const proto::U30917& accepted) {
    _model.setAgreeMarryInfo(accepted);
    openMarrySuccessView();
}

void MarryCtrl::onSuccessResult(const proto::U30919& success) {
    // A confession that went through closes its screen and so brings the hall back; a completed
    // divorce hides the panel. Other types change nothing here.
    if (success.type == proto::U30919::kConfessed) closeExpressSendView();
    if (success.type == proto::U30919::kDivorced) closeDivorceView();
}

void MarryCtrl::onGlamourInfo(const proto::U30951& charm) {
    _model.setGlamourInfo(charm);
    sys::fire(MarryEvent::GLAMOUR_INFO);
}

void MarryCtrl::onGlamourReceiveInfo(const proto::U30953& gift) {
    _model.addGlamourReceiveInfo(gift);
}

void MarryCtrl::onPlayFlowerInfo(const proto::U30954& flower) {
    // Flowers that arrive outside play are dropped, not kept for later.
    if (inPlay()) playEff(static_cast<int>(flower.flower));
}

void MarryCtrl::syncSelfDeclaration(const proto::U30956& own) {
    _model.setSelfDeclaration(own);
    sys::fire(MarryEvent::SYNC_SELF_DECLARATION);
}

}  // namespace game
