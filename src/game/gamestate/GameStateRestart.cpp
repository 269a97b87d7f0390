/*
 * Takes the running game down and brings it back to the start state without ending the process.
 * Entering sends a version request, clears the layers, modules, payment managers and connection,
 * and leaves the rebuilding to the next frame. The version reply runs apart from this: its scope
 * belongs to the state object and not to the stay in the state, so it can still ask the player to
 * quit after the start state has taken over.
 */
#include "data/cfg/Lang.h"
#include "engine/platform/Device.h"
#include "engine/scene/Node.h"
#include "game/base/NoticeEvent.h"
#include "game/gamestate/GameStateBase.h"
#include "game/gamestate/GameStateTexts.h"
#include "game/network/GameNetWork.h"
#include "game/operate/OperateCtl.h"
#include "game/sdk/MyCardPayManager.h"
#include "game/sdk/OndrelManager.h"
#include "game/servicemgr/AccountInfo.h"
#include "game/servicemgr/WebReply.h"
#include "native/Bridge.h"
#include "sys/Globals.h"
#include "sys/HttpService.h"
#include "sys/LayerManager.h"
#include "sys/ModuleManager.h"

namespace game {
namespace {

class GameStateRestart final : public GameStateBase {
    void enter(const SceneTarget&) override {
        checkVersion();
        tearDown();
        // A restart may begin inside a controller's own callback, so the new ones wait for the next frame.
        addFrame(1, &GameStateRestart::rebuild);
    }

    void quit(std::optional<Id>) override { engine::logInfo("退出状态: restart"); }

    static void tearDown() {
        sys::LayerManager::instance->getUILayer().removeAllChildren();
        sys::LayerManager::instance->getChatLayer().removeAllChildren();
        // The controller may not exist at this point, so it is tested first; the other managers
        // are used without a test.
        if (OperateCtl::instance) OperateCtl::instance->clearOperate();
        sys::ModuleManager::instance->stopAllModule();
        MyCardPayManager::instance->dispose();
        OndrelManager::instance->dispose();
        GameNetWork::instance->closeConnect();
        // Without this the account login state would take the old login as valid and skip the
        // login step.
        loginAccount.accountInfo.isLogin = false;
    }

    void rebuild() {
        // The modules must run again before the start state is entered, because that state uses
        // the login controller at once.
        sys::ModuleManager::instance->startAllModule();
        changeState(Id::START);
    }

    void checkVersion() {
        // Nothing is sent when hot updates are off, the local version is unknown or there is no
        // address to ask.
        if (!native::Bridge::instance->isOpenHotUpdate() || !globals.localResVersion || globals.versionUrl.empty())
            return;
        engine::logInfo("restart geting resversion ... {}", globals.versionUrl);
        sys::HttpService::instance->sendGetRequest(
            globals.versionUrl, _wholeRun.guard([this, local = *globals.localResVersion](int status, const auto& text) {
                const auto remote =
                    webNumber<int64_t>(decodeWebReply(status, text).value_or(engine::Json()), "version");
                // An unreadable reply has no version and is ignored. With local version 120, a
                // remote 121 asks the player to quit, while 120 or 119 does nothing.
                if (!remote || *remote <= local) return;
                engine::logInfo("提示有新资源需要更新 {} {}", local, *remote);
                // A quick reply must wait for the new notice controller.
                _wholeRun.addFrame(1, &askToQuit);
            }));
    }

    // The box's close button is hidden, which leaves quitting as the action it offers.
    static void askToQuit() {
        sys::fire(NoticeEvent::SHOW_POP_PANEL_MSG, {.contens = config::lang[GameStateTexts::kNewVersion],
                                                    .btn_callback = {[] { engine::Device::instance->requestQuit(); }},
                                                    .hideCloseBtn = true});
    }

    sys::Scope _wholeRun;  ///< For the version reply, which counts in whatever state it arrives.
};

}  // namespace

void addRestartState(GameState::Machine& machine) {
    machine.addState(GameState::State::RESTART, engine::make<GameStateRestart>());
}

}  // namespace game
