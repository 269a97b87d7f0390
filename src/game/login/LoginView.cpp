/*
 * Runs the title screen: it shows the server last chosen, enters it, and opens the server list,
 * the notices or the account screen. The model holds the server, and LOGIN_SERVER_CHANGE makes
 * `refreshServerInfo` read it again. Taps on enter and on the server bar do nothing until
 * `setLoginEnable` and `setSeletServerEnable` allow them, as both flags start false. Cleaning asks
 * for confirmation, then deletes the downloads and their manifests.
 */
#include "game/login/LoginView.h"

#include <algorithm>
#include <filesystem>

#include "data/cfg/Lang.h"
#include "engine/base/Log.h"
#include "game/base/GameState.h"
#include "game/base/NoticeEvent.h"
#include "game/base/Notices.h"
#include "game/login/LoginCtrl.h"
#include "game/login/LoginEvent.h"
#include "game/login/LoginKit.h"
#include "game/login/LoginTexts.h"
#include "game/login/ServerListItemView.h"
#include "game/servicemgr/AccountInfo.h"
#include "hotupdate/ChannelBackground.h"
#include "native/Bridge.h"
#include "native/update/Manifest.h"
#include "sys/AudioManager.h"
#include "sys/Globals.h"

namespace game {
namespace {

constexpr std::array kChannelsWithLicence{11, 14};

}  // namespace

void LoginView::init() {
    _uiPath = kLayout;
    setNeedPlaySoundEffect(false);
    on("onClickEnterGameBtn", &LoginView::onClickEnterGameBtn);
    on("onClickSelectNode", &LoginView::onClickSelectNode);
    on("onClickNoticeBtn", [] { LoginCtrl::instance->openLoginNotice(); });
    on("onClickAccountBtn", &LoginView::onClickAccountBtn);
    on("cleanDataBtn", &LoginView::cleanDataBtn);
}

void LoginView::openViewCallBack() {
    node("diffContent").addChild(hotupdate::makeChannelBackground(globals.CID));
    // A channel's own background brings its own logo.
    setVisible("logo", !native::Bridge::instance->isGameConfigOn("DiffLoadingBg"));
    if (std::ranges::count(kChannelsWithLicence, globals.CID) > 0) setText("zrTxt", config::lang[LoginTexts::kLicence]);
    listen(LoginEvent::LOGIN_SERVER_CHANGE, &LoginView::refreshServerInfo);
    // The server may have been chosen before the screen opened, when nobody here heard the event.
    refreshServerInfo();
    sys::AudioManager::instance->playBgMusic("create_role");
    // The frame that runs this is the first to draw the screen; scripts/measure-startup waits for this line.
    engine::logInfo("login screen shown");
}

void LoginView::closeViewCallBack() {
    sys::AudioManager::instance->stopBgMusic();
}

void LoginView::setSelectServerVisible(bool visible) {
    // Calls made while the screen is closed are dropped; opening it refreshes the bar anyway.
    if (!isOpen()) return;
    if (visible) refreshServerInfo();
    setVisible("serverNode", visible);
}

void LoginView::refreshServerInfo() {
    const LoginModel& model = LoginCtrl::instance->getData();
    // Without a server list there is nothing to choose from, so the whole bar is hidden.
    if (!model.getAllServerList()) return setVisible("serverNode", false);

    const auto mode = configuredSdkLoginView();
    setVisible("noticeBtn", true);
    // Shown when the setting gives no number or asks for ACCOUNT_AND_FACEBOOK, and hidden for
    // QQ_AND_WECHAT.
    setVisible("accountBtn", !mode || mode == SdkLoginView::ACCOUNT_AND_FACEBOOK);

    const ServerEntryPtr& server = model.getLastServerInfo();
    if (!server) {
        setVisible("statusImg", false);
        return setText("serverNameTxt", config::lang[LoginTexts::kNoServerChosen]);
    }
    showServerStatus(image("statusImg"), *server);
    setText("serverNumberTxt", serverNumberText(*server));
    setText("serverNameTxt", server->name);
}

void LoginView::onClickEnterGameBtn() {
    if (!_enableEnterGameBtn) return;
    // A copy of the pointer, not a reference into the model, so the entry stays alive even if
    // entering replaces the model's last server. It may be null, and the controller is called all
    // the same.
    const ServerEntryPtr server = LoginCtrl::instance->getData().getLastServerInfo();
    if (server) server->enterGameBtnType = EnterGameBtnType::LOGIN_VIEW;
    LoginCtrl::instance->handleClickEnterGameBtn(server);
}

void LoginView::onClickSelectNode() {
    if (_enableSelectServer) LoginCtrl::instance->openServerList();
}

void LoginView::onClickAccountBtn() {
    // The account screen covers this one and takes its taps, so its buttons would stand there dead; the next server
    // list shows them again.
    setVisible("noticeBtn", false);
    setVisible("accountBtn", false);
    // The kit's session, the login flag and the automatic sign-in are all ended before the state
    // changes, so that whatever the new state starts already finds the player logged out.
    LoginKit::logout();
    loginAccount.accountInfo.isLogin = false;
    LoginCtrl::instance->getData().setIsAutoLogin(false);
    GameState::instance->changeState(GameState::State::SDK_LOGIN);
}

void LoginView::cleanDataBtn() {
    // The callbacks stand in the order of the buttons: cancel has none, and confirm runs
    // `sureCleanSrc`.
    sys::fire(NoticeEvent::SHOW_POP_PANEL_MSG, {.btn_type = PopMsgParam::Buttons::CancelAndConfirm,
                                                .contens = config::lang[LoginTexts::kConfirmClean],
                                                .btn_callback = {nullptr, guard(&LoginView::sureCleanSrc)},
                                                .hideCloseBtn = true});
}

/// Without the manifests, the next start drops the other downloads too and fetches them again.
void LoginView::sureCleanSrc() {
    namespace fs = std::filesystem;
    const fs::path store = native::Bridge::instance->getFullStorePath();
    // No separator at the end: a link is then removed itself, never what it leads to.
    const fs::path downloads = store / "src";

    std::error_code failure;
    // `remove_all` gives the number of things deleted: 0 means that the folder was not there. On
    // an error it gives the largest value instead, so only `failure` tells a success from an
    // error.
    if (fs::remove_all(downloads, failure) == 0) {
        engine::logInfo("木有该目录>>>>{}", downloads.string());
    } else if (!failure) {
        showMessage(LoginTexts::kCleaned);
    }
    // Runs whatever became of the folder. A file that does not exist is no error for `remove`, and
    // the error code overload does not throw for files that cannot be deleted.
    for (const native::Package& package : native::kPackages) {
        fs::remove(store / package.versionFile, failure);
        fs::remove(store / package.manifestFile, failure);
    }
}

}  // namespace game
