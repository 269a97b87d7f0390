#include "game/marry/MarryCtrl.h"

#include <stdexcept>

#include "data/cfg/ChildData.h"
#include "data/cfg/DungeonMarryData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/MarryData.h"
#include "data/cfg/ToyData.h"
#include "data/proto/proto_151.h"
#include "engine/base/Log.h"
#include "game/GameEvent.h"
#include "game/bag/BagCtrl.h"
#include "game/bag/BagEvent.h"
#include "game/common/PlayerActions.h"
#include "game/friend/FriendEvent.h"
#include "game/fuben/FBEvent.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/gamestate/GameState.h"
#include "game/login/LoginEvent.h"
#include "game/main/MainEvent.h"
#include "game/marry/MarryAlertView.h"
#include "game/marry/MarryEvent.h"
#include "game/marry/MarryGuideView.h"
#include "game/marry/MarryHallView.h"
#include "game/marry/MarryTexts.h"
#include "game/marry/child/NurtureRules.h"
#include "game/marry/fuben/MarryFubenSelectView.h"
#include "game/notice/NoticeEvent.h"
#include "game/notice/Notices.h"
#include "game/playerInfo/PlayerInfoCtrl.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/SceneEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/task/TaskCtrl.h"
#include "sys/EventManager.h"
#include "util/Markup.h"
#include "util/tools/Ids.h"

namespace game {
namespace {

const sys::ModuleRegistration<MarryCtrl> kModule("marry");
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

constexpr int kGateLevel = 1;
constexpr int kGateTask = 2;
constexpr int kTokenTab = 4;
/// The get-stronger entry's status: something to unlock, or an owned one to raise.
constexpr int kActivate = 1;
constexpr int kRaise = 2;

std::map<MarryWindow, MarryCtrl::WindowMaker>& windows() {
    static std::map<MarryWindow, MarryCtrl::WindowMaker> registered;
    return registered;
}

std::unique_ptr<FlowerRain> (*&rainMaker())() {
    static std::unique_ptr<FlowerRain> (*maker)() = nullptr;
    return maker;
}

bool inPlay() {
    return GameState::instance && GameState::instance->isIn(GameState::State::PLAY);
}

/// A window of the marriage that no source has registered: every one of them is built, so this is a fault of the build.
void missingWindow(std::string_view name) {
    engine::logError("No {} window is registered with the marriage", name);
}

}  // namespace

std::string MarryTab::keyOf(int tab) {
    return std::to_string(tab);
}

void MarryCtrl::addWindow(MarryWindow window, WindowMaker maker) {
    windows().insert_or_assign(window, maker);
}

bool MarryCtrl::hasWindow(MarryWindow window) {
    return windows().contains(window);
}

MarryCtrl::WindowMaker MarryCtrl::windowMaker(MarryWindow window) {
    return windows().at(window);
}

void MarryCtrl::setFlowerRain(std::unique_ptr<FlowerRain> (*maker)()) {
    rainMaker() = maker;
}

void MarryCtrl::init() {
    if (rainMaker()) _flowerPlayControl = rainMaker()();
    listen(SceneEvent::CHANGE_SCENE_ORDERED, [this](int) { removeAllFlower(); });

    registerGameNetCallback(&MarryCtrl::onDeclarationInfo);
    registerGameNetCallback(&MarryCtrl::onOverInfo);
    registerGameNetCallback(&MarryCtrl::onExpressReceiveInfo);
    registerGameNetCallback(&MarryCtrl::onGetMarryReceiveInfo);
    registerGameNetCallback(&MarryCtrl::onDivorceInfo);
    registerGameNetCallback(&MarryCtrl::onAgreeExpressInfo);
    registerGameNetCallback(&MarryCtrl::onAgreeMarryInfo);
    registerGameNetCallback(&MarryCtrl::onSuccessResult);
    registerGameNetCallback(&MarryCtrl::syncTokensData);
    registerGameNetCallback(&MarryCtrl::onGlamourInfo);
    registerGameNetCallback(&MarryCtrl::onGlamourReceiveInfo);
    registerGameNetCallback(&MarryCtrl::onPlayFlowerInfo);
    registerGameNetCallback(&MarryCtrl::syncSelfDeclaration);
    registerGameNetCallback(&MarryCtrl::syncMarryRedBag);
    registerGameNetCallback(&MarryCtrl::syncDogFoodNotice);
    registerGameNetCallback(&MarryCtrl::syncShowLoveTimes);
    registerGameNetCallback(&MarryCtrl::syncChildren);
    registerGameNetCallback(&MarryCtrl::syncChildData);
    registerGameNetCallback(&MarryCtrl::syncChilSkin);
    registerGameNetCallback(&MarryCtrl::snycChildCondData);
    registerGameNetCallback(&MarryCtrl::syncChildName);
    registerGameNetCallback(&MarryCtrl::syncToys);
    registerGameNetCallback(&MarryCtrl::syncToyData);
    registerGameNetCallback(&MarryCtrl::syncToySkin);
    registerGameNetCallback(&MarryCtrl::syncToyName);

    listen(LoginEvent::LoginSuccess, &MarryCtrl::onLogin);
    listen(FriendEvent::SYNC_INTIMACY, &MarryCtrl::onIntimacy);
    listen(BagEvent::UPDATE_ITEM, [this] { checkBagFlags(); });
    listen(BagEvent::ADD_ITEM, [this] { checkBagFlags(); });
    listen(BagEvent::REMOVE_ITEM, [this] { checkBagFlags(); });
    listen(GameEvent::MAIN_UI_IS_OPEN, [this] { checkBagFlags(); });
    listen(FBEvent::FB_COUNT_UPDATE, [this] { checkRedPoint("MARRY_FUBEN"); });
    listen(RoleInfoEvent::changeOf(&Attributes::marry_type), [this] { checkRedPoint("MARRY_FUBEN"); });
}

void MarryCtrl::clean() {
    if (_flowerPlayControl) _flowerPlayControl->dispose();
    _flowerPlayControl.reset();
    _model.clean();
}

BaseView* MarryCtrl::window(MarryWindow which) {
    const auto maker = windows().find(which);
    return maker == windows().end() ? nullptr : &maker->second(*this);
}

// The hall and the screens
// ----------------------------------------------------------------------------------------------------------------

bool MarryCtrl::isGated() const {
    const auto& settings = config::MarryData.keyvalue;
    const int value = settings.guide_value.value;
    switch (settings.guide_type.value) {
        case kGateLevel: return !MainRoleVo::instance || MainRoleVo::instance->role_lev < value;
        case kGateTask: return !TaskCtrl::instance || !TaskCtrl::instance->checkTaskIsFinish(value);
        default: return false;
    }
}

void MarryCtrl::openView(std::optional<int> tab, std::string_view data) {
    if (!inPlay()) return;
    if (isGated()) {
        view<MarryGuideView>().open(tab);
        return;
    }
    auto& hall = view<MarryHallView>();
    if (hall.isOpen()) {
        hall.selectedTab(tab.value_or(MarryTab::kOverview));
        return;
    }
    // A hall that is still loading takes the newer parameter.
    hall.open(MarryHallParam{.tab = tab, .data = data.empty() ? std::nullopt : std::optional<std::string>(data)});
}

void MarryCtrl::closeView() {
    if (auto* hall = madeView<MarryHallView>()) hall->close();
}

void MarryCtrl::selectedTab(int tab) {
    if (auto* hall = shown<MarryHallView>()) hall->selectedTab(tab);
}

void MarryCtrl::openDivorceView(bool show) {
    if (auto* hall = shown<MarryHallView>()) hall->openDivorceView(show);
}

void MarryCtrl::showJieShao() {
    if (auto* hall = shown<MarryHallView>()) hall->showJieShao();
}

bool MarryCtrl::isHallOpen() const {
    return shown<MarryHallView>() != nullptr;
}

void MarryCtrl::closeDivorceView(bool show) {
    openDivorceView(show);
}

void MarryCtrl::openExpressSendView() {
    BaseView* send = window(MarryWindow::ExpressSend);
    if (!send) return missingWindow("confession");
    if (send->isOpen() || send->isLoading()) return;
    send->open();
    closeView();
}

void MarryCtrl::closeExpressSendView() {
    BaseView* send = window(MarryWindow::ExpressSend);
    if (!send || !(send->isOpen() || send->isLoading())) return;
    send->close();
    openView();
}

void MarryCtrl::openExpressPromiseView() {
    const proto::U30907* first = _model.getExpressReceiveInfo();
    if (!first) return;
    const Int64 rid = first->rid;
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
    if (alert.isOpen() || alert.isLoading()) return;
    alert.open(std::move(param));
}

void MarryCtrl::openMarryPromiseView() {
    BaseView* promise = window(MarryWindow::ExpressPromise);
    if (!promise) return missingWindow("proposal's answer");
    if (!promise->isOpen() && !promise->isLoading()) promise->open();
}

void MarryCtrl::openMarrySuccessView() {
    BaseView* success = window(MarryWindow::MarrySuccess);
    if (!success) return missingWindow("wedding's success");
    if (success->isOpen() || success->isLoading()) return;
    success->open();
    closeView();
}

void MarryCtrl::openFlowerView(Int64 rid) {
    BaseView* flowers = window(MarryWindow::FlowerSend);
    if (!flowers) return missingWindow("flower");
    if (flowers->isOpen() || flowers->isLoading()) return;
    _flowerTarget = rid;
    flowers->open();
}

void MarryCtrl::openFlowerReceiveView() {
    BaseView* received = window(MarryWindow::FlowerReceive);
    if (!received) return missingWindow("received flowers");
    if (!received->isOpen() && !received->isLoading()) received->open();
}

void MarryCtrl::removeAllFlower() {
    if (_flowerPlayControl) _flowerPlayControl->dispose();
}

void MarryCtrl::playEff(int flowerId) {
    if (!_flowerPlayControl) return engine::logError("No petal rain is registered");
    _flowerPlayControl->play(flowerId);
}

std::optional<DivorceRequest> MarryCtrl::getDivorceRequest() const {
    const auto& request = _model.getDivorceInfo();
    if (!request) return std::nullopt;
    return DivorceRequest{.from_id = request->from_id, .name = request->name};
}

void MarryCtrl::openMarrySubjectView(const proto::U13523& subject) {
    view<MarryFubenSelectView>().open(subject);
}

void MarryCtrl::closeMarrySubjectView() {
    view<MarryFubenSelectView>().close();
}

// The red flags
// ---------------------------------------------------------------------------------------------------------------

bool MarryCtrl::tokenFlag() const {
    const auto& tokens = _model.getTokensData();
    const auto& steps = config::MarryData.tokens;
    if (!tokens || static_cast<int64_t>(tokens->step) >= static_cast<int64_t>(steps.size())) return false;
    const auto* step = steps.find(tokens->step);
    if (!step || !BagCtrl::instance) return false;
    for (const auto& entry : step->item) {
        if (!entry.empty() && BagCtrl::instance->getItemNum(entry.front()) > 0) return true;
    }
    return false;
}

MarryCtrl::NurtureFlag MarryCtrl::nurtureFlag(Nurture kind) const {
    NurtureFlag found;
    for (const auto& [position, row] : nurtureRows(kind)) {
        if (ownedLevel(_model, kind, row.id)) found.ownedMet = true;
        found.set = hasNurtureDot(_model, kind, row);
        if (found.set) break;
    }
    return found;
}

bool MarryCtrl::dungeonFlag() const {
    if (!FuBenMainCtrl::instance || !MainRoleVo::instance || MainRoleVo::instance->marry_type == 0) return false;
    const auto* entries = FuBenMainCtrl::instance->getEnterDataById(config::DungeonMarryData.DATA3.dungeon_id.value);
    return entries && entries->count > 0;
}

void MarryCtrl::checkRedPoint(std::string_view flag) {
    bool set = false;
    if (flag == "XINWU") {
        if (!_model.getTokensData()) return;
        set = tokenFlag();
        sys::fire(MainEvent::SET_STRONG_LIST, StrongEntry{.type = "XINWU", .value = kTokenTab, .showBtn = set});
    } else if (flag == "MARRY_FUBEN") {
        set = dungeonFlag();
    } else if (flag == "CHILD" || flag == "TOY") {
        const bool isChild = flag == "CHILD";
        const NurtureFlag found = nurtureFlag(isChild ? Nurture::Child : Nurture::Toy);
        set = found.set;
        sys::fire(MainEvent::SET_STRONG_LIST, StrongEntry{.type = "MarryView",
                                                          .value = isChild ? "child" : "toy",
                                                          .showBtn = set,
                                                          .status = found.ownedMet ? kRaise : kActivate});
    } else {
        return;
    }
    _popList.insert_or_assign(std::string(flag), set);
    sys::fire(MarryEvent::SYNC_MARRY_RED_POINT);
    updatePop();
}

bool MarryCtrl::hasPop(std::string_view flag) const {
    const auto held = _popList.find(flag);
    return held != _popList.end() && held->second;
}

void MarryCtrl::updatePop() {
    const bool any = std::ranges::any_of(_popList, [](const auto& entry) { return entry.second; });
    sys::fire(MainEvent::MAIN_BUTTON_RED_POINT, std::string("fun_open_fuqi"), any);
}

void MarryCtrl::checkBagFlags() {
    checkRedPoint("XINWU");
    checkRedPoint("CHILD");
    checkRedPoint("TOY");
}

// Requests
// --------------------------------------------------------------------------------------------------------------------

void MarryCtrl::onLogin() {
    sentToGetOverInfo();
    requestShowLoveTimes();
    getJinjieData(1);
    requestChildren();
    getChildCondData(0);
    requestToys();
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
    sendGameNetProto(proto::P30915{.from_id = fromId, .result = static_cast<uint8_t>(answer)});
}

void MarryCtrl::getJinjieData(int type) {
    sendGameNetProto(proto::P30920{.type = proto::fit(type)});
}

void MarryCtrl::requestTokensLevel(int itemId) {
    sendGameNetProto(proto::P30957{.id = proto::fit(itemId)});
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

void MarryCtrl::sendDogFood(int type) {
    sendGameNetProto(proto::P30931{.type = proto::fit(type)});
}

void MarryCtrl::getMarryRedBag(const std::string& packetId, int type) {
    const auto id = util::Tools::str2id(packetId);
    if (!id || id->isZero() || type < 0 || type > UINT8_MAX) {
        return engine::logInfo("a show-love packet link with the id \"{}\" is ignored", packetId);
    }
    sendGameNetProto(proto::P30932{.id = *id, .packet_type = static_cast<uint8_t>(type)});
}

void MarryCtrl::requestDogFoodNotice() {
    sendGameNetProto(proto::P30934{});
}

void MarryCtrl::requestShowLoveTimes() {
    sendGameNetProto(proto::P30936{});
}

void MarryCtrl::requestChildren() {
    sendGameNetProto(proto::P31400{});
}

void MarryCtrl::activateChild(int id) {
    sendGameNetProto(proto::P31402{.id = proto::fit(id)});
}

void MarryCtrl::setChildSkin(int skin) {
    sendGameNetProto(proto::P31404{.child_skin = proto::fit(skin)});
}

void MarryCtrl::trainChild(int id) {
    sendGameNetProto(proto::P31406{.id = proto::fit(id)});
}

void MarryCtrl::getChildCondData(int id) {
    sendGameNetProto(proto::P31407{.id = proto::fit(id)});
}

void MarryCtrl::changeChildName(const std::string& name) {
    sendGameNetProto(proto::P31409{.name = name});
}

void MarryCtrl::requestToys() {
    sendGameNetProto(proto::P31800{});
}

void MarryCtrl::activateToy(int id) {
    sendGameNetProto(proto::P31802{.id = proto::fit(id)});
}

void MarryCtrl::setToySkin(int skin) {
    sendGameNetProto(proto::P31804{.toy_skin = proto::fit(skin)});
}

void MarryCtrl::trainToy(int id) {
    sendGameNetProto(proto::P31806{.id = proto::fit(id)});
}

void MarryCtrl::changeToyName(const std::string& name) {
    sendGameNetProto(proto::P31809{.name = name});
}

// Replies
// ---------------------------------------------------------------------------------------------------------------------

void MarryCtrl::onIntimacy(const proto::U15115& change) {
    // Every friend's intimacy comes this way; only the partner's is the couple's.
    const auto& overview = _model.getOverData();
    if ((overview.type != 1 && overview.type != 2) || change.rid != overview.object_id) return;
    _model.setIntimacy(change.intimacy);
    sys::fire(MarryEvent::GET_OVER_INFO);
}

void MarryCtrl::onDeclarationInfo(const proto::U30902& page) {
    _model.setDeclarationList(page);
    sys::fire(MarryEvent::GET_DECLARATION_INFO);
}

void MarryCtrl::onOverInfo(const proto::U30905& overview) {
    _model.setOverData(overview);
    PlayerInfoCtrl::instance->setBond({.type = static_cast<int>(overview.type), .partner = overview.object_id});
    if (overview.type == 0) {
        sys::fire(MarryEvent::GET_OVER_INFO);
        return;
    }
    PlayerInfoCtrl::instance->getPlayerInfo(overview.object_id, [](const proto::U17302& partner) {
        if (!MarryCtrl::instance) return;
        MarryCtrl::instance->_model.setTargetData(partner);
        sys::fire(MarryEvent::GET_OVER_INFO);
    });
}

void MarryCtrl::onExpressReceiveInfo(const proto::U30907& confession) {
    _model.addExpressReceiveInfo(confession);
}

void MarryCtrl::onGetMarryReceiveInfo(const proto::U30911& proposal) {
    _model.setMarryReceiveInfo(proposal);
    sys::fire(MarryEvent::MARRY_RECEIVE_INFO);
}

void MarryCtrl::onDivorceInfo(const proto::U30914& request) {
    _model.setDivorceInfo(request);
    sys::fire(MarryEvent::DIVORCE_RECEIVE_INFO);
}

void MarryCtrl::onAgreeExpressInfo(const proto::U30916& accepted) {
    _model.setAgreeExpressInfo(accepted);
    openView(MarryTab::kOverview);
}

void MarryCtrl::onAgreeMarryInfo(const proto::U30917& accepted) {
    _model.setAgreeMarryInfo(accepted);
    openMarrySuccessView();
}

void MarryCtrl::onSuccessResult(const proto::U30919& success) {
    if (success.type == proto::U30919::kConfessed) closeExpressSendView();
    if (success.type == proto::U30919::kDivorced) closeDivorceView();
}

void MarryCtrl::syncTokensData(const proto::U30921& tokens) {
    _model.setTokensData(tokens);
    checkRedPoint("XINWU");
    checkRedPoint("CHILD");
    sys::fire(MarryEvent::SYNC_TOKENS_DATA);
}

void MarryCtrl::onGlamourInfo(const proto::U30951& charm) {
    _model.setGlamourInfo(charm);
    sys::fire(MarryEvent::GLAMOUR_INFO);
}

void MarryCtrl::onGlamourReceiveInfo(const proto::U30953& gift) {
    _model.addGlamourReceiveInfo(gift);
}

void MarryCtrl::onPlayFlowerInfo(const proto::U30954& flower) {
    if (inPlay()) playEff(static_cast<int>(flower.flower));
}

void MarryCtrl::syncSelfDeclaration(const proto::U30956& own) {
    _model.setSelfDeclaration(own);
    sys::fire(MarryEvent::SYNC_SELF_DECLARATION);
}

void MarryCtrl::syncMarryRedBag(const proto::U30933& packet) {
    _model.setRedBagData(packet);
    if (packet.packet_type != proto::U30933::kShowsGrabs) return;
    BaseView* grabs = window(MarryWindow::DogFoodRedBag);
    if (!grabs) return missingWindow("show-love grabs");
    // An open list draws the new record; a closed one opens with it.
    if (grabs->isOpen() || grabs->isLoading()) return sys::fire(MarryEvent::SYNC_RED_BAG);
    grabs->open();
}

void MarryCtrl::syncDogFoodNotice(const proto::U30935& notices) {
    std::map<int, int> byKind;
    for (const auto& entry : notices.list) byKind.insert_or_assign(entry.type, entry.id);
    _model.setDogFoodNotice(std::move(byKind));
    sys::fire(MarryEvent::SYNC_DOG_FOOD_NOTICE);
}

void MarryCtrl::syncShowLoveTimes(const proto::U30937& counts) {
    std::map<int, ShowLoveTimes> byKind;
    for (const auto& entry : counts.list) {
        byKind.insert_or_assign(entry.type, ShowLoveTimes{.type = entry.type, .num = entry.num, .max = entry.max});
    }
    _model.setShowLoveTimeData(std::move(byKind));
    sys::fire(MarryEvent::SYNC_SHOW_LOVE_TIMES);
}

void MarryCtrl::syncChildren(const proto::U31401& children) {
    _model.setChildrenList(children);
    checkRedPoint("CHILD");
}

void MarryCtrl::syncChildData(const proto::U31403& child) {
    _model.setChildrenData({.id = child.id, .lev = child.lev});
    checkRedPoint("CHILD");
    checkRedPoint("TOY");
}

void MarryCtrl::syncChilSkin(const proto::U31405& skin) {
    _model.setChildrenShowSkin(static_cast<int>(skin.child_skin));
}

void MarryCtrl::snycChildCondData(const proto::U31408& condition) {
    _model.setChildCondData({.id = condition.id, .lev = condition.lev});
    checkRedPoint("CHILD");
    checkRedPoint("TOY");
}

void MarryCtrl::syncChildName(const proto::U31410&) {
    showNotice(config::lang[MarryTexts::kRenamed]);
}

void MarryCtrl::syncToys(const proto::U31801& toys) {
    _model.setToysList(toys);
    checkRedPoint("TOY");
}

void MarryCtrl::syncToyData(const proto::U31803& toy) {
    _model.setToysData({.id = toy.id, .lev = toy.lev});
    checkRedPoint("TOY");
}

void MarryCtrl::syncToySkin(const proto::U31805& skin) {
    _model.setToysShowSkin(static_cast<int>(skin.toy_skin));
}

void MarryCtrl::syncToyName(const proto::U31810&) {
    showNotice(config::lang[MarryTexts::kRenamed]);
}

}  // namespace game
