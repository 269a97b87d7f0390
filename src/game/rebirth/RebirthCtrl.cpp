/*
 * Links the server's rebirth messages, the model and the tab pages. Login sends the four state
 * requests; each answer is stored in the model first, and those for the role, the beauty line and
 * the lucky tasks are then fired as events for the pages. Red dots are worked out on demand by
 * checkPop from the model, the role's level and its jiyuan, and kept in _popList, from which
 * tabToOpen picks a tab. Pages are made through getView, which remembers them so that their nodes
 * can be looked up later.
 */
#include "game/rebirth/RebirthCtrl.h"

#include "data/cfg/AttrData.h"
#include "data/cfg/DungeonData.h"
#include "data/cfg/Lang.h"
#include "game/GameEvent.h"
#include "game/base/Hud.h"
#include "game/base/Notices.h"
#include "game/common/Alerts.h"
#include "game/common/CommonCtrl.h"
#include "game/common/TabPage.h"
#include "game/fuben/FuBenKind.h"
#include "game/login/LoginEvent.h"
#include "game/rebirth/RebirthTexts.h"
#include "game/rebirth/ReincarnationEvent.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/tools/Costs.h"
#include "sys/EventManager.h"
#include "sys/Time.h"

namespace game {
namespace {

const sys::ModuleRegistration<RebirthCtrl> kModule("rebirth");
const TabHostRegistration<RebirthCtrl> kTabs("RebirthCtrl");

/// The rebirth dungeons have no side panel; their way back opens the rebirth screen again.
const FuBenKindRegistration kRebirthDungeon({
    .key = config::kRebirthDungeon,
    .title = RebirthTexts::kDungeonTitle,
    .leave =
        [](const FubenRecord& run) {
            if (run.showView) CommonCtrl::instance->openContainer(RebirthTab::kRole);
        },
});

/// The level at which no rebirth is offered: the top of the levels before the first step.
constexpr int64_t kNoOfferLevel = 100;
/// The attribute whose change has the role's state asked for again.
constexpr int kRefreshAttribute = 101;
/// The currency of the beauty line.
constexpr AttributeKey assets_jiyuan{"assets_jiyuan"};

// The view points into the catalogue row and copies nothing; an attribute without a row gives an
// empty view.
std::string_view labelOf(int attribute) {
    const config::AttrRow* row = config::AttrData.DATA1.find(attribute);
    return row ? std::string_view(row->label) : std::string_view();
}

// Gives 0 until the clock exists, so the model's time checks must cope with a zero time.
uint32_t now() {
    return sys::Time::instance ? static_cast<uint32_t>(sys::Time::instance->getServerTime()) : 0;
}

int64_t ownRoleLevel() {
    return MainRoleVo::instance ? MainRoleVo::instance->role_lev : 0;
}

int64_t jiyuan() {
    return MainRoleVo::instance ? MainRoleVo::instance->get(assets_jiyuan) : 0;
}

}  // namespace

void RebirthCtrl::init() {
    listen(LoginEvent::LoginSuccess, &RebirthCtrl::sendNeedMessage);
    // The offer is tied to a change of role level; the arrival of the role record does not trigger
    // it.
    listen(RoleInfoEvent::changeOf(&Attributes::role_lev), [this] { check(); });
    // Without a label there is no attribute to listen to, so the refresh is left out.
    if (const std::string_view refresh = labelOf(kRefreshAttribute); !refresh.empty())
        listen(RoleInfoEvent::changeOf(AttributeKey{refresh}), [this] { sendGetRoleInfo(); });
    // Just the handler is passed, so its parameter type decides which message it receives;
    // changing that type changes the subscription.
    registerGameNetCallback(&RebirthCtrl::onRoleInfo);
    registerGameNetCallback(&RebirthCtrl::onBeautyInfo);
    registerGameNetCallback(&RebirthCtrl::onFindInfo);
    registerGameNetCallback(&RebirthCtrl::onLuckyInfo);
}

// Requests

void RebirthCtrl::sendNeedMessage() {
    sendGetRoleInfo();
    sendGetBeautyInfo();
    sendLuckyInfo();
    sendFindInfo();
}

void RebirthCtrl::sendGetRoleInfo() {
    sendGameNetProto(proto::P20708{});
}

void RebirthCtrl::sendReceieExp(int type) {
    sendGameNetProto(proto::P20710{.type = proto::fit(type)});
}

void RebirthCtrl::sendGetBeautyInfo() {
    sendGameNetProto(proto::P20700{});
}

void RebirthCtrl::sendBeautyUpgrade() {
    // Marks the next beauty record as the answer to an upgrade, by which onBeautyInfo tells a
    // step-up from a plain refresh. It is set before sending, so it is in place whenever the
    // answer comes.
    _reqBeautyUpgrade = true;
    sendGameNetProto(proto::P20702{});
}

void RebirthCtrl::sendReceiveReward(uint32_t target) {
    // The milestone is named to the server by its point target, not by its place in the list.
    sendGameNetProto(proto::P20711{.type = target});
}

void RebirthCtrl::sendFindInfo() {
    sendGameNetProto(proto::P20703{});
}

void RebirthCtrl::sendFindHandler() {
    sendGameNetProto(proto::P20705{});
}

void RebirthCtrl::sendLuckyInfo() {
    sendGameNetProto(proto::P20706{});
}

// Answers

void RebirthCtrl::onRoleInfo(const proto::U20709& record) {
    // RECEIVE_STATE carries false here and true from rolePop; the model decides from the new
    // record and the time whether false is due.
    if (_model.takeRoleData(record, now())) sys::fire(ReincarnationEvent::RECEIVE_STATE, false);
    sys::fire(ReincarnationEvent::UPDATE_ROLE_INFO, record);
}

// The model takes the record before any event, so that listeners reading the controller see the
// new state.
void RebirthCtrl::onBeautyInfo(const proto::U20701& record) {
    _model.takeBeautyInfo(record);
    sys::fire(ReincarnationEvent::UPDATE_BEAUTY_INFO, record);
    // After an upgrade, a record at level 0 means that a new step was opened, while one at level 1
    // is an ordinary level and shows no popup. A record at level 0 that comes from the login
    // request fires nothing, as the flag is not set.
    if (_reqBeautyUpgrade && record.step_lev == 0) sys::fire(ReincarnationEvent::STEP_UP, record);
    _reqBeautyUpgrade = false;
}

// Fires no event itself; the beauty page reads the value through findData when it next redraws its
// cost.
void RebirthCtrl::onFindInfo(const proto::U20704& record) {
    _model.takeFindInfo(record);
}

void RebirthCtrl::onLuckyInfo(const proto::U20707& record) {
    _model.takeLucky(record);
    sys::fire(ReincarnationEvent::UPDATE_LUCKY_INFO, record);
}

// What the player does

void RebirthCtrl::check() {
    const proto::U20709* data = _model.roleData();
    // Nothing is offered before the role record has come, or when the catalogue has no rebirth
    // dungeon.
    if (!data || !config::DungeonData.dungeon.contains(config::kRebirthDungeon)) return;
    const int64_t level = ownRoleLevel();
    // The match is exact: if the step's rebirth level is 200, the offer comes on reaching 200 but
    // not at 199 or 201. Level 100 is left out even when it matches.
    if (level != RebirthModel::rebirthLevel(data->step) || level == kNoOfferLevel) return;
    util::Tools::showAlert({.str = config::lang[RebirthTexts::kOffer],
                            .callback = [] { CommonCtrl::instance->openContainer(RebirthTab::kRole); }});
}

void RebirthCtrl::findInfo() {
    // Marked before anything else, so looking counts even if there is nothing to retrieve or the
    // player declines the price.
    _model.markFindShown();
    // Before the server has answered there is nothing known to retrieve.
    const int64_t value = _model.findInfo() ? _model.findInfo()->value : 0;
    if (value == 0) return showNotice(RebirthTexts::kNothingToFind, NoticeChannel::WINDOWS_NOTICE);
    // Worked out once and captured, so the gold checked on confirming is the amount that the alert
    // named.
    const int64_t gold = RebirthModel::retrievalGold(value);
    util::Tools::showAlert(
        {.str = config::lang.format(RebirthTexts::kFindPrice, gold, value), .callback = guard([this, gold] {
                                                                                // Without enough gold nothing is sent, and the
                                                                                // stored value stays as it is.
                                                                                if (!util::Tools::checkGold(gold))
                                                                                    return;
                                                                                sendFindHandler();
                                                                                // Asks for the value again after the retrieval, so
                                                                                // that the model does not keep the old amount.
                                                                                sendFindInfo();
                                                                            })});
}

// The tabs

TabPage& RebirthCtrl::getView(std::string_view tab) {
    TabPage& page = TabPages<RebirthCtrl>::get(*this, tab);
    // Remembered under the tab's name for pageNode, which looks pages up without making them.
    _view[std::string(tab)] = page;
    return page;
}

std::string RebirthCtrl::tabToOpen() const {
    // Uses the dots as the last checkPop calls left them; with no red tab, the role tab opens.
    return FuncOpenConfig::firstRedTab(_popList).value_or(std::string(RebirthTab::kRole));
}

// Gives null when the tab's page was never made, no longer exists or is not open, so callers must
// check the result.
engine::Node* RebirthCtrl::pageNode(std::string_view tab, std::string_view name) {
    const auto made = _view.find(tab);
    const TabPage* page = made == _view.end() ? nullptr : made->second.get();
    return page && page->isOpen() ? page->getNodeByName(name) : nullptr;
}

engine::Node* RebirthCtrl::getRoleViewNode(std::string_view name) {
    return pageNode(RebirthTab::kRole, name);
}

engine::Node* RebirthCtrl::getBeautyViewNode(std::string_view name) {
    return pageNode(RebirthTab::kBeauty, name);
}

std::optional<bool> RebirthCtrl::checkPop(std::string_view tab) {
    std::optional<bool> red;
    if (tab == RebirthTab::kRole) red = rolePop();
    if (tab == RebirthTab::kBeauty) red = beautyPop();
    // Any other tab has nothing to do here.
    if (!red) red = false;
    // Stored as well as returned, because tabToOpen reads this map. The result always holds a
    // value, false for a tab not handled above.
    _popList[std::string(tab)] = *red;
    return red;
}

// Has a side effect: when there is something to collect and tellReady allows it, RECEIVE_STATE is
// fired with true. The collect test stands before the return so that this happens even when a
// possible rebirth alone would make the tab red.
bool RebirthCtrl::rolePop() {
    bool red = false;
    if (_model.canCollect(now())) {
        red = true;
        if (_model.tellReady()) sys::fire(ReincarnationEvent::RECEIVE_STATE, true);
    }
    return _model.canRebirth(ownRoleLevel()) || red;
}

bool RebirthCtrl::beautyPop() {
    const BeautyWork work = _model.beautyWork(ownRoleLevel(), jiyuan());
    // On a finished line the strong list is not touched. Otherwise the entry is sent whether or
    // not the tab is red, so that its button is also switched off.
    if (work.hasNext) {
        sys::fire(MainEvent::SET_STRONG_LIST,
                  StrongEntry{.type = std::string(RebirthTab::kBeauty), .value = "", .showBtn = work.red});
    }
    return work.red;
}

}  // namespace game
