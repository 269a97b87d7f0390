/*
 * Covers the way from the chosen server to a role in the game. Connecting polls the network until
 * it is up and then hands over to the login, or reports a loss and returns to the choice of a
 * server. The login and role states mostly send requests through the login controller and do not
 * wait for the answers themselves. The login buttons locked here are unlocked again by the state
 * that offers the servers.
 */
#include "data/cfg/Lang.h"
#include "data/proto/proto_120.h"
#include "engine/sheet/SheetLoader.h"
#include "game/GameEvent.h"
#include "game/funcOpen/FuncOpenCtrl.h"
#include "game/gamestate/GameStateBase.h"
#include "game/gamestate/GameStateTexts.h"
#include "game/login/LoginCtrl.h"
#include "game/login/LoginEvent.h"
#include "game/network/GameNetWork.h"
#include "game/network/NetworkEvent.h"

namespace game {
namespace {

class GameStateConnectServer final : public GameStateBase {
    void enter(const SceneTarget&) override {
        LoginCtrl& login = *LoginCtrl::instance;
        login.openWaiting();
        // Locked while the connection is being made, so that a second tap cannot start another
        // one.
        login.setLoginEnable(false);
        GameNetWork::instance->connectAsyn(login.getLoginServerInfo().host, login.getLoginServerInfo().port);
        listen(NetworkEvent::RSP_CONNECT_LOST, &GameStateConnectServer::onConnectLost);
        startPolling();
    }

    void poll() override {
        // The connection is made asynchronously, so its success is found by asking in each frame,
        // while a loss arrives as an event.
        if (!GameNetWork::instance->isConnected()) return;
        LoginCtrl::instance->closeWaiting();
        changeState(Id::LOGIN);
    }

    void onConnectLost() {
        // The waiting display is closed before the message box is requested, since leaving this
        // state does not close it.
        LoginCtrl::instance->closeWaiting();
        reportFailure(config::lang[GameStateTexts::kConnectFailed], Id::SELECT_SERVER);
    }
};

class GameStateLogin final : public GameStateBase {
    void enter(const SceneTarget&) override { LoginCtrl::instance->onReqLogin(); }

    /// The role's window and the function opening's must exist before play begins.
    void quit(std::optional<Id>) override {
        sys::fire(GameEvent::LOGIN_DONE);
        FuncOpenCtrl::instance->initView();
    }
};

class GameStateCreateRole final : public GameStateBase {
    void enter(const SceneTarget&) override {
        LoginCtrl& login = *LoginCtrl::instance;
        // Both the login and the choice of server stay locked while a role is being created.
        login.setLoginEnable(false);
        login.setSeletServerEnable(false);
        login.openCreateRoleView();
        login.closeServerList();
    }

    void quit(std::optional<Id>) override { LoginCtrl::instance->closeCreateRoleView(); }
};

class GameStateSelectRole final : public GameStateBase {
    void enter(const SceneTarget&) override {
        const LoginModel::RoleList& roles = LoginCtrl::instance->getData().getRoleList();
        // The first role in the list is always the one that enters the game; the others are not
        // offered. An empty list leads to the creation of a role.
        if (!roles.empty()) return LoginCtrl::instance->onReqRoleLoginGame(roles.front().id, "");
        engine::logInfo("没有角色");
        changeState(Id::CREATE_ROLE);
    }
};

class GameStateLoginSuccess final : public GameStateBase {
    void enter(const SceneTarget&) override {
        // The login view goes first, so that its images can count as unused when the textures are
        // cleared.
        LoginCtrl::instance->closeView();
        engine::SheetLoader::instance->removeUnusedTextures();
        sys::fire(LoginEvent::LoginSuccess);
        // Sent after the success event, so listeners that react to it directly have run before the
        // request goes out.
        LoginCtrl::sendGameNetProto(proto::P12004{});
    }
};

}  // namespace

void addRoleStates(GameState::Machine& machine) {
    using enum GameState::State;
    machine.addState(CONNET_SERVER, engine::make<GameStateConnectServer>());
    machine.addState(LOGIN, engine::make<GameStateLogin>());
    machine.addState(CREATE_ROLE, engine::make<GameStateCreateRole>());
    machine.addState(SELECT_ROLE, engine::make<GameStateSelectRole>());
    machine.addState(LOGIN_SUCCESS, engine::make<GameStateLoginSuccess>());
}

}  // namespace game
