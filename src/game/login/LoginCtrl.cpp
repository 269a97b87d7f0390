/*
 * Carries a login from the tap on an enter button to the entered game. The tap stores the server
 * and starts a web check of the account; an accepted reply leaves a ticket and moves the game
 * state on to connecting. From there onReqLogin signs in, the login reply leads to the role list,
 * and the list leads to role creation or role choice. Replies that advance the login first test
 * the game state, so a late one changes nothing. The chosen server lives in the model as a shared
 * entry that these steps read and update.
 */
#include "game/login/LoginCtrl.h"

#include "data/cfg/Lang.h"
#include "engine/base/Clock.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "game/base/GameState.h"
#include "game/base/Notices.h"
#include "game/login/LoginKit.h"
#include "game/login/LoginTexts.h"
#include "game/servicemgr/AccountInfo.h"
#include "game/servicemgr/ServiceManager.h"
#include "game/servicemgr/WebReply.h"
#include "native/Bridge.h"
#include "sys/Globals.h"
#include "sys/Time.h"
#include "util/DeviceEx.h"

namespace game {
namespace {

using proto::fit;
using State = GameState::State;

const sys::ModuleRegistration<LoginCtrl> kLoginCtrlModule("login");

constexpr const char* kAccountLoginAppId = "1";

/// When the server will open; none when it is open.
std::optional<std::string> closedServerText(const ServerEntry& server) {
    const std::tm date = engine::Clock::instance->localDate(server.openTime);
    // std::tm counts months from 0, so January arrives as 0 and is shown as 1.
    const int month = date.tm_mon + 1;
    // A status other than these two counts as open, whatever the opening time says.
    switch (server.status) {
        case ServerStatusType::MODIFY:
            return config::lang.format(LoginTexts::kMaintenance, month, date.tm_mday, date.tm_hour, date.tm_min);
        case ServerStatusType::NOTICE:
            return config::lang.format(LoginTexts::kAnnounced, month, date.tm_mday, date.tm_hour);
        default: return std::nullopt;
    }
}

}  // namespace

void LoginCtrl::init() {
    registerGameNetCallback(&LoginCtrl::onLoginCallback, MessageReach::Session);
    registerGameNetCallback(&LoginCtrl::onRoleListCallback, MessageReach::Session);
    registerGameNetCallback(&LoginCtrl::onRandomNameCallback);
    registerGameNetCallback(&LoginCtrl::onCreteRoleCallback, MessageReach::Session);
    registerGameNetCallback(&LoginCtrl::onRoleLoginGameCallback, MessageReach::Session);
}

// Hands out the model's own entry, not a copy, even though the method is const: what
// onCreteRoleCallback writes through it is seen by whoever shares the entry.
ServerEntry& LoginCtrl::loginServer() const {
    if (!_model.getLoginServerInfo()) engine::fail("no server has been chosen");
    return *_model.getLoginServerInfo();
}

void LoginCtrl::requestLoginNotice() {
    // Stays unset after a refused or unreadable reply, so a later call asks again. An accepted
    // list counts as present even when it is empty.
    if (_model.getLoginNotice()) return;
    ServiceManager::instance->requestServerNotice(guard([this](int status, const std::string& text) {
        const auto reply = decodeWebReply(status, text);
        if (!reply || !isAccepted(*reply)) return engine::logInfo("LoginCtrl:requestLoginNotice {}", status);
        _model.setLoginNotice(reply->get("list"));
        showArrivedNotices();
    }));
}

void LoginCtrl::handleClickEnterGameBtn(ServerEntryPtr entry) {
    // The server list stays open during the login, and a tap on it must not change the server under way.
    if (!GameState::instance->isIn(State::SELECT_SERVER)) return;
    if (!entry) return showMessage(LoginTexts::kEnterWithoutServer);

    // Must come before the server changes; otherwise the reply for the previous server could store
    // its ticket and start connecting to the new one.
    cancelRoleCheck();
    _model.setLoginServerInfo(std::move(entry));
    LoginKit::setSpeechUrl();
    // The server stays chosen in the model even when entry is refused here.
    if (!mayEnterLoginServer()) return;

    const std::string& account = _model.getLoginAccount();
    if (AccountInfo& info = loginAccount.accountInfo; !loginAccount.sdkLoginSucc) {
        // A service that gave a proof of the login takes it in place of the password.
        const bool hasProof = !info.proof.empty() && info.account == account;
        // The proof counts only for the account it was given to. After a switch to another account
        // the saved password is used, or an empty key when none is saved.
        info.open_key = hasProof ? info.proof : _model.getPwdByAccount(account).value_or("");
        info.app_id = std::string(kAccountLoginAppId);
    }
    ServiceManager::instance->requestLoginRole(account, loginServer().srvId, loginServer().rid,
                                               _roleCheck.guard(bind(&LoginCtrl::onRoleCheckReply)));
}

/// Otherwise it tells the player why not, or asks for an account.
bool LoginCtrl::mayEnterLoginServer() const {
    // Comes before the account test, so a player without an account hears that the server is
    // closed instead of being sent to log in. Accounts on the white list pass a closed server.
    if (const auto refusal = closedServerText(loginServer()); refusal && !_model.getIsWhiteList()) {
        showMessage(*refusal);
        return false;
    }
    if (_model.getLoginAccount().empty()) {
        GameState::instance->changeState(State::SDK_LOGIN);
        return false;
    }
    return true;
}

void LoginCtrl::onRoleCheckReply(int status, const std::string& text) {
    if (status != engine::HttpResponse::kOk || text.empty()) {
        engine::logWarning("requestLoginRole {}", status);
        return showMessage(LoginTexts::kEnterFailed);
    }
    const auto reply = decodeFirstObject(text);
    if (!reply) return;
    // The service's own error text is preferred; the general message stands in when the reply has
    // none.
    if (!isAccepted(*reply)) return showMessage(findErrorText(*reply).value_or(config::lang[LoginTexts::kEnterFailed]));
    // Overwrites the ticket of an earlier check. A reply without one leaves it empty, and
    // onReqLogin then signs without it.
    _gameLoginTicket = webText(*reply, "ticket").value_or("");
    // Asked again because the server's status, the account or the white list may have changed
    // while the check was under way.
    if (mayEnterLoginServer()) GameState::instance->changeState(State::CONNET_SERVER);
}

void LoginCtrl::checkOpenServerList() {
    const ServerEntryPtr& server = _model.getLoginServerInfo();
    if (server && server->enterGameBtnType == EnterGameBtnType::SERVER_LIST_VIEW) openServerList();
}

void LoginCtrl::onReqLogin() {
    const int64_t timestamp = sys::Time::instance->getServerTime();
    const std::string& account = _model.getLoginAccount();
    // Without a ticket the sign is the timestamp, the account and the login key alone, as every server takes it.
    const std::string signText = fmt::format("{}{}{}{}", timestamp, account, native::Bridge::instance->getLoginKey(),
                                             std::exchange(_gameLoginTicket, {}));
    // The timestamp sent has to be the very value that was signed, which is why it is read once
    // above.
    sendGameNetProto(proto::P10011{.timestamp = fit(timestamp),
                                   .user_name = account,
                                   .cid = fit(globals.CID),
                                   .os = util::DeviceEx::getSystemVersion(),
                                   .device = util::DeviceEx::getSystemModel(),
                                   .sign = native::Bridge::getMD5(signText)});
}

void LoginCtrl::sendRoleListRequest() {
    sendGameNetProto(proto::P10013{.srv_id = fit(loginServer().srvId)});
}

void LoginCtrl::onReqRandomName(int sex) {
    engine::logDebug("::::::::请求随机名 {}", sex);
    sendGameNetProto(proto::P10015{.sex = fit(sex), .srv_id = fit(loginServer().srvId)});
}

void LoginCtrl::onReqCreateRole(const std::string& name, int sex) {
    engine::logDebug("::::::::请求创建角色");
    sendGameNetProto(proto::P10017{.role_name = name, .sex = fit(sex), .srv_id = fit(loginServer().srvId)});
    // Kept because onCreteRoleCallback needs the name for its report to the channel and does not
    // take it from the reply.
    _model.setCreateName(name);
}

void LoginCtrl::onReqRoleLoginGame(Int64 roleId, const std::string& ext_param) {
    engine::logDebug("::::::::请求角色登录, roleId: {}", roleId);
    sendGameNetProto(proto::P10019{.role_id = roleId, .ext_param = ext_param});
}

// A reply that comes in another state asks for nothing, so the role list is not fetched twice.
void LoginCtrl::onLoginCallback(const proto::U10012&) {
    if (GameState::instance->isIn(State::LOGIN)) sendRoleListRequest();
}

// Role creation is accepted as well as login, since onCreteRoleCallback asks for the list again
// while that state still holds. The new list then leads on to role choice.
void LoginCtrl::onRoleListCallback(const proto::U10014& list) {
    // Out of turn it would put a login screen over the game, or enter the game behind the account screen.
    if (!GameState::instance->isIn(State::LOGIN) && !GameState::instance->isIn(State::CREATE_ROLE)) return;
    engine::logDebug("取得角色列表");
    if (list.role_list.empty()) return GameState::instance->changeState(State::CREATE_ROLE);
    _model.setRoleList(list.role_list);
    GameState::instance->changeState(State::SELECT_ROLE);
}

void LoginCtrl::onCreteRoleCallback(const proto::U10018& created) {
    // Out of turn it would move the last server and report a role to the channel that nobody created.
    if (!GameState::instance->isIn(State::CREATE_ROLE)) return;
    engine::logDebug("::::::::创角成功后，请求角色列表");
    ServerEntry& server = loginServer();
    // An empty id keeps the one the entry already has. This is done before the last server is set,
    // so that listeners to that change find the new id.
    if (!created.str_id.empty()) server.rid = created.str_id;
    _model.setLastServerInfo(_model.getLoginServerInfo());

    // Display id 12 and the name "Ann" are reported as "s12.Ann".
    const std::string channelRoleName = fmt::format("s{}.{}", server.displayId, _model.getCreateName());
    LoginKit::createRoleInfo(server.srvId, server.name, channelRoleName, created.reg_time, server.rid);
    sendRoleListRequest();
}

void LoginCtrl::onRoleLoginGameCallback(const proto::U10020& entered) {
    if (!GameState::instance->isIn(State::SELECT_ROLE)) return;
    engine::logInfo("::::::::登录成功");
    // Stored before the state changes, so that whatever the new state starts can already read it.
    loginAccount.accountInfo.reg_time = entered.reg_time;
    GameState::instance->changeState(State::LOGIN_SUCCESS);
}

}  // namespace game
