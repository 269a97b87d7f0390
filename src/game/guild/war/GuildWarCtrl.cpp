/*
 * Joins the war's server messages, its model and its views. A report is stored in `_model` first
 * and announced by its event afterwards, and the views read the model in answer; their clicks come
 * back here as requests to the server. Two scene events drive the rest: when the main screen
 * opens, the panel over the war's map is opened or closed to suit the map, and on entering the
 * war's map automatic battle starts. The answer on attack positions is the one report that can
 * also go to a waiting callback.
 */
#include "game/guild/war/GuildWarCtrl.h"

#include "game/GameEvent.h"
#include "game/base/Hud.h"
#include "game/common/LeaveScene.h"
#include "game/guild/box/GuildBoxCtrl.h"
#include "game/guild/scene/GuildSceneHud.h"
#include "game/guild/war/GuildLookoutView.h"
#include "game/guild/war/GuildWarEvent.h"
#include "game/guild/war/GuildWarExchangeView.h"
#include "game/guild/war/GuildWarSceneView.h"
#include "game/guild/war/GuildWarView.h"
#include "game/jump/JumpManager.h"
#include "game/login/LoginEvent.h"
#include "game/main/HudRegistration.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/RoleStatusEvent.h"
#include "game/scene/SceneEvent.h"
#include "game/scene/livething/BossFirst.h"
#include "game/scene/map/MapCtl.h"
#include "util/tools/Ids.h"

namespace game {
namespace {

using config::SceneType;

const sys::ModuleRegistration<GuildWarCtrl> kModule("guildWar");
const TabHostRegistration<GuildWarCtrl> kTabs("GuildWarCtrl");
// The callbacks in these registrations look up `instance` only when they run, so the objects can
// be built before the controller exists.
const sys::JumpRegistration kJump(2062, [] { GuildWarCtrl::instance->openExchangeView(); });
/// The skill bar's button that gets out of the war car.
const HudActionRegistration kLeaveCar(HudSlot::SkillPanel, "onCarClick",
                                      [] { GuildWarCtrl::instance->cancleWarCar(); });

/// The war's automatic battle that goes for the totem first.
void hangForTheTotem() {
    OperateCtl::instance->doHang({}, GuildWarHang{GuildWarHang::Type::NORMAL});
}

/// Once the war's automatic battle has chosen a base, the bosses come first until the next start of the game.
bool warHangGoesForBosses() {
    return GuildWarCtrl::instance->isSpecialHang();
}
const BossFirstRegistration kGuildWarBossFirst(&warHangGoesForBosses);

}  // namespace

void GuildWarCtrl::init() {
    using namespace proto;
    listen(GameEvent::MAIN_UI_IS_OPEN, [this] { onMainUiOpen(); });
    listen(SceneEvent::ENTER_SCENE, [this] { onEnterScene(); });
    listen(LoginEvent::LoginSuccess, [this] { sendEntranceInfo(); });
    // Automatic battle that a death broke off starts again as the war's, on whatever map the role rises.
    listen(RoleStatusEvent::RoleReborn, [](bool wasHanging) {
        // A role that was not in automatic battle when it died is left alone after it rises.
        if (wasHanging) hangForTheTotem();
    });

    // In each of these handlers the model is set before the event fires. The other way round,
    // listeners would draw the previous report, as the event carries no data of its own.
    registerGameNetCallback<U21202>([this](const U21202& info) {
        _model.setEnterInfo(info);
        sys::fire(GuildWarEvent::ENTER_INFO);
    });
    registerGameNetCallback<U21203>([this](const U21203& totem) {
        _model.setTotemsInfo(totem);
        sys::fire(GuildWarEvent::TOTEMS_INFO);
    });
    registerGameNetCallback<U21204>([this](const U21204& holder) {
        _model.setTotemsHoldInfo(holder);
        sys::fire(GuildWarEvent::TOTEMS_HOLD_NAME);
    });
    registerGameNetCallback<U21205>([this](const U21205& guilds) {
        _model.setGuildInfo(guilds);
        sys::fire(GuildWarEvent::GUILD_INFO);
    });
    registerGameNetCallback<U21206>([this](const U21206& standing) {
        _model.setPersonalInfo(standing);
        sys::fire(GuildWarEvent::PERSONAL_INFO);
    });
    registerGameNetCallback<U21207>([this](const U21207& streak) {
        _model.setLianshaInfo(streak);
        sys::fire(GuildWarEvent::LIANSHA_INFO);
    });
    registerGameNetCallback<U21208>([this](const U21208& positions) {
        _model.setPosInfo(positions);
        sys::fire(GuildWarEvent::POS_INFO);
    });
    // This answer has a method of its own because a callback may be waiting for it besides the
    // event.
    registerGameNetCallback(&GuildWarCtrl::onGetAttackTargetInfo);
}

TabPage& GuildWarCtrl::getView(std::string_view) {
    return view<GuildWarView>();
}

bool GuildWarCtrl::checkRedPoint() const {
    const proto::U21202* info = _model.getEnterInfo();
    return info && info->state == 2 && info->award_gid.high != 0 && info->award_gid.low != 0;
}

// Gives a definite false, not an empty optional, for a tab other than the war's page.
std::optional<bool> GuildWarCtrl::checkPop(std::string_view tab) {
    return tab == kPageKey && checkRedPoint();
}

void GuildWarCtrl::sendEntranceInfo() {
    sendGameNetProto(proto::P21201{});
}

void GuildWarCtrl::enterGuildWarScene() {
    sendGameNetProto(proto::P21200{});
}

void GuildWarCtrl::sendSupport(int tier, Int64 gid) {
    sendGameNetProto(proto::P21209{.type = proto::fit(tier), .gid = gid});
}

void GuildWarCtrl::sendReard() {
    sendGameNetProto(proto::P21210{});
}

void GuildWarCtrl::sendExchange(int carType) {
    sendGameNetProto(proto::P21211{.type = proto::fit(carType)});
}

// The callback is stored before the request goes out. Asking without one stores an empty callback,
// so an earlier caller still waiting is dropped and hears nothing.
void GuildWarCtrl::sendAttackTarget(int base, AttackPosCallback callback) {
    _attackPosCallback = std::move(callback);
    sendGameNetProto(proto::P21212{.type = proto::fit(base)});
}

void GuildWarCtrl::cancleWarCar() {
    sendGameNetProto(proto::P21214{});
}

void GuildWarCtrl::exitScene() {
    leaveActivityScene();
}

void GuildWarCtrl::openExchangeView() {
    view<GuildWarExchangeView>().open();
}

void GuildWarCtrl::openLookoutView() {
    view<GuildLookoutView>().open();
}

// Answers are not matched to questions: the first after a question takes the callback that waits then.
void GuildWarCtrl::onGetAttackTargetInfo(const proto::U21213& answer) {
    _model.setAttackPosInfo(answer);
    // The member is emptied before the callback runs, so the callback may call `sendAttackTarget`
    // again and leave a new one waiting. Clearing it afterwards would wipe that new callback out.
    // The model already holds the answer by then.
    if (AttackPosCallback waiting = std::exchange(_attackPosCallback, {})) waiting(answer);
    sys::fire(GuildWarEvent::GET_NEAR_POS_INFO, answer);
}

// Only the normal and the guild war map types are handled; on a map of any other type neither
// branch runs, and the war's views and the main screen are left as they are.
void GuildWarCtrl::onMainUiOpen() {
    if (MapCtl::instance->isMapType(SceneType::NORMAL)) {
        view<GuildWarSceneView>().close();
        view<GuildWarExchangeView>().close();
        Hud::showAllUI();
    } else if (MapCtl::instance->isMapType(SceneType::GUILD_WAR)) {
        // The box view and the operation under way are cleared first, then the main screen is
        // fitted to the war, and the panel opens last over that layout.
        GuildBoxCtrl::instance->cleanSceneView();
        OperateCtl::instance->clearOperate();
        guild_scene::fitHud(SceneType::GUILD_WAR);
        view<GuildWarSceneView>().open();
    }
}

void GuildWarCtrl::onEnterScene() {
    // Runs on every entry to a map of this type, so coming back to the war starts the automatic
    // battle again.
    if (MapCtl::instance->isMapType(SceneType::GUILD_WAR)) hangForTheTotem();
}

}  // namespace game
