/*
 * Carries the run from its start to the choice of a server, one state handing over to the next.
 * The start opens the login view and waits for it, the account login waits for a status event, and
 * the server request waits for a web reply. Login data passes between the states through the login
 * controller's model and the global account record. The last state here only sets up the screen
 * and leaves the next change to others.
 */
#include "data/cfg/Lang.h"
#include "game/gamestate/GameStateBase.h"
#include "game/gamestate/GameStateTexts.h"
#include "game/login/LoginCtrl.h"
#include "game/login/LoginEvent.h"
#include "game/network/GameNetWork.h"
#include "game/sdk/SDKManager.h"
#include "game/servicemgr/AccountInfo.h"
#include "game/servicemgr/ServiceManager.h"
#include "game/servicemgr/WebReply.h"
#include "native/Bridge.h"
#include "sys/ConfigManager.h"
#include "sys/Globals.h"

namespace game {
namespace {

class GameStateStart final : public GameStateBase {
    void enter(const SceneTarget&) override {
        LoginCtrl& login = *LoginCtrl::instance;
        login.getData().setIsAutoLogin(true);
        login.openLoginView();
        login.requestLoginNotice();
        startPolling();
        globals.isStart = true;
    }

    void poll() override {
        // The view may not be open yet when enter returns, so the change waits until a frame finds
        // it open.
        if (LoginCtrl::instance->isLoginViewOpen()) changeState(Id::SDK_LOGIN);
    }
};

class GameStateSdkLogin final : public GameStateBase {
    void enter(const SceneTarget&) override {
        sys::ConfigManager::instance->specailForAppleStore();
        // An account that is already logged in skips the login, and neither listens nor polls.
        if (loginAccount.accountInfo.isLogin) return proceed();

        // The event may come from inside a screen that the next state closes, so it is only noted.
        _isSdkRet = false;
        listen(LoginEvent::ACCOUNT_LOGIN_STATUS, [this] { _isSdkRet = true; });
        startPolling();

        const native::Bridge& bridge = *native::Bridge::instance;
        // The SDK's own login is used only when HasSDK is on and ShowSDKLoginView has no value;
        // otherwise the game's account view opens. In both cases the state goes on only after the
        // status event.
        if (bridge.isGameConfigOn("HasSDK") && bridge.getGameConfig("ShowSDKLoginView").empty()) {
            SDKManager::instance->login();
        } else {
            LoginCtrl::instance->openAccountView();
        }
    }

    void poll() override {
        // Reading the flag also clears it, so one event leads to one handover.
        if (!std::exchange(_isSdkRet, false)) return;
        LoginCtrl::instance->closeAccountView();
        proceed();
    }

    // Shared by the direct path and the one after a login. The account and password reach the
    // login data before the state that requests the server list is entered.
    static void proceed() {
        LoginCtrl::instance->getData().setAccountPwd(loginAccount.accountInfo.account, loginAccount.accountInfo.pwd);
        changeState(Id::GET_SERVER_INFO);
    }

    bool _isSdkRet = false;
};

class GameStateGetServerInfo final : public GameStateBase {
    void enter(const SceneTarget&) override {
        LoginCtrl::instance->openWaiting();
        ServiceManager::instance->requestServerList(LoginCtrl::instance->getData().getLoginAccount(), 0,
                                                    guard(&GameStateGetServerInfo::onReply));
    }

    void onReply(int status, const std::string& text) {
        // A reply that cannot be decoded becomes an empty value, so it takes the same failure path
        // as a refusal.
        const engine::Json reply = decodeWebReply(status, text).value_or(engine::Json());
        // The order matters: store runs only for an accepted reply, and its own refusal also leads
        // to the message below.
        if (isAccepted(reply) && store(reply)) return changeState(Id::SELECT_SERVER);

        engine::logWarning("no server list, status: {}", status);
        // The next state named here is this one, whose enter sends the request. The server's own
        // error text, if there is one, goes on a second line.
        reportFailure(config::lang[GameStateTexts::kServerListFailed] + "\n" + webText(reply, "error").value_or(""),
                      Id::GET_SERVER_INFO);
    }

    /// Stores nothing, and returns false, when the reply lacks what the login needs.
    static bool store(const engine::Json& reply) {
        const auto cid = webNumber<uint16_t>(reply, "cid");
        const std::string account = webText(reply, "account").value_or("");
        const engine::Json all = reply.get("all");
        // Every required field is checked before the first write below, so a bad reply cannot
        // leave the globals and the model half updated. The server list may be an array or an
        // object.
        if (!cid || account.empty() || !(all.isArray() || all.isObject())) return false;

        globals.CID = *cid;
        loginAccount.accountInfo.account = account;
        LoginModel& model = LoginCtrl::instance->getData();
        model.setLoginAccount(account);
        model.setIsWhiteList(reply.get("is_admin"));
        model.setHistory(reply.get("history"));
        model.setServerList(all);
        return true;
    }
};

class GameStateSelectServer final : public GameStateBase {
    void enter(const SceneTarget&) override {
        LoginCtrl& login = *LoginCtrl::instance;
        // Ends the waiting display that the server request opened on entry.
        login.closeWaiting();
        login.setSelectServerVisible(true);
        login.setLoginEnable(true);
        login.setSeletServerEnable(true);
        login.checkOpenServerList();
        // A failed connection also leads back to this state, so the choice starts with any earlier
        // connection closed.
        GameNetWork::instance->closeConnect();
    }

    void quit(std::optional<Id>) override { LoginCtrl::instance->cancelRoleCheck(); }
};

}  // namespace

void addAccountStates(GameState::Machine& machine) {
    using enum GameState::State;
    machine.addState(START, engine::make<GameStateStart>());
    machine.addState(SDK_LOGIN, engine::make<GameStateSdkLogin>());
    machine.addState(GET_SERVER_INFO, engine::make<GameStateGetServerInfo>());
    machine.addState(SELECT_SERVER, engine::make<GameStateSelectServer>());
}

}  // namespace game
