/*
 * Shows the selected boss or player on a plate, with a menu of actions for a player. A selection
 * leads to updateTarInfo, which fills the plate and keeps the target in _tar; the health events
 * are ignored unless they concern that target. While the plate is visible, loop runs on a timer to
 * move the bar, poll the health and hide the plate when the target is gone. Once the target's
 * health runs out, _hideTime counts the ticks left until the plate hides.
 */
#include "game/main/HpInfoPanel.h"

#include <array>

#include "data/cfg/Lang.h"
#include "data/cfg/MonData.h"
#include "data/proto/proto_130.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "game/base/Hud.h"
#include "game/common/Alerts.h"
#include "game/common/CommonPower.h"
#include "game/common/PlayerActions.h"
#include "game/common/SceneBarRoom.h"
#include "game/main/HpTweenBar.h"
#include "game/main/MainTexts.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/SceneTexts.h"
#include "game/scene/SelectedEvent.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/ObjAttrEvent.h"
#include "game/scene/map/MapCtl.h"
#include "util/tools/HeadIcon.h"

namespace game {
namespace {

constexpr Vec2 kOffsetInSlot{220, 50};
/// How far the plate moves down to clear the bar of a dungeon or boss scene.
constexpr float kSceneBarDrop = 40;
constexpr double kTickMs = 100;
// The health is read every fifth tick, twice a second, besides the changes that events report.
constexpr int kTicksPerPoll = 5;
// Counted down by loop, which hides the plate on the fifteenth tick, after about 1.5 seconds,
// unless something hides it sooner.
constexpr int kLingerTicks = 15;

/// A button of the player's menu; a tap closes the menu and acts on the player.
struct HpInfoPlateEntry {
    /// The name that the layout calls its tap by.
    std::string_view handler;
    PlayerAction action{};
    /// A text that asks first, with the player's name in it; the menu then closes on yes. 0 acts at once.
    int question = 0;
    /// For an action that may be done already: the button, greyed out under `doneTitle` instead of `title` while it is.
    std::string_view button;
    int title = 0;
    int doneTitle = 0;
};

constexpr std::array kHpInfoPlateMenu{
    HpInfoPlateEntry{.handler = "onDoubleBtnClick", .action = PlayerAction::Cultivate},
    HpInfoPlateEntry{.handler = "onTeamBtnClick", .action = PlayerAction::InviteToTeam},
    HpInfoPlateEntry{.handler = "onFriendBtnClick",
                     .action = PlayerAction::Befriend,
                     .button = "friendBtn",
                     .title = MainTexts::kAddFriend,
                     .doneTitle = MainTexts::kIsFriend},
    HpInfoPlateEntry{
        .handler = "onBlackListClick", .action = PlayerAction::Blacklist, .question = MainTexts::kBlacklistQuestion},
    HpInfoPlateEntry{.handler = "onMsgBtnClick", .action = PlayerAction::ShowDetails},
    HpInfoPlateEntry{.handler = "onChatBtnClick", .action = PlayerAction::ChatWith},
    HpInfoPlateEntry{.handler = "onDoubleSteedClick", .action = PlayerAction::ShareMount},
};

/// With a player of the scene who sits.
const PlayerActionRegistration kCultivate(PlayerAction::Cultivate, [](Int64 rid) {
    // The player may have left the scene by now, so the lookup can come back empty; nothing
    // happens then.
    const LivethingObj* player = LivethingCtl::instance->getObjByRid<LivethingObj>(rid);
    if (player && player->getVo().sit == 1) OperateCtl::instance->doDouble(rid);
});

}  // namespace

void HpInfoPanel::init() {
    _uiPath = "src/data/ui/main/HpInfoPanel";
    on("onHeadBtnClick", &HpInfoPanel::onHeadBtnClick);
    on("onCloseBtnClick", &HpInfoPanel::onCloseBtnClick);
    for (const HpInfoPlateEntry& entry : kHpInfoPlateMenu) {
        if (entry.question != 0) {
            // Holding a reference to the entry is fine, as the table lasts as long as the program.
            on(entry.handler, [this, &entry] { ask(entry.action, entry.question); });
            continue;
        }
        on(entry.handler, [this, action = entry.action] {
            setBtnListVis(false);
            // The target is read at the tap, not when the handler is made, so the action goes to
            // whoever is selected by then.
            if (_tar) doPlayerAction(action, _tar->getRid());
        });
    }
}

void HpInfoPanel::makeRoomForSceneBar() {
    // Computed from the fixed offset each time, so repeated calls do not add up: y is 10 while the
    // scene bar's room is taken and 50 otherwise. Before the view opens there is no root to move,
    // and openViewCallBack makes up for it.
    if (getRoot()) root().setPosition(kOffsetInSlot - Vec2(0, SceneBarRoom::isTaken() ? kSceneBarDrop : 0));
}

void HpInfoPanel::openViewCallBack() {
    makeRoomForSceneBar();
    // show does nothing for a visible root, so the plate has to start hidden, or the first target
    // would get no timer.
    hide();
    listen(SelectedEvent::SELECT_TARGET, &HpInfoPanel::updateTarInfo);
    listen(ObjAttrEvent::HP_CHANGE, &HpInfoPanel::hpChange);
    listen(MainEvent::SYNC_BOSS_HP_DATA, &HpInfoPanel::dunChange);
}

HpTweenBar& HpInfoPanel::bar() const {
    return nested<HpTweenBar>("tweenBar");
}

void HpInfoPanel::updateTarInfo(const engine::Handle<LivethingObj>& target) {
    // Anything but a boss or a player hides the plate, and so does a player in a LADDER scene.
    if (target && target->isBoss()) {
        showBoss(target->getVo());
    } else if (target && target->getType() == LivethingType::ROLE && !MapCtl::instance->isMapType(SceneType::LADDER)) {
        showPlayer(*target);
    } else {
        return hide();
    }
    _tar = target;
    // A countdown left over from a target that died would otherwise hide the new target's plate.
    _hideTime.reset();
    setBtnListVis(false);
    // The bar for absorption stays away until dunChange gets a report on this very target.
    setVisible("dunNode", false);
    bar().initBar(*target);
    // Comes last, because show runs loop at once, and loop hides the plate if _tar is not set yet.
    show();
}

void HpInfoPanel::showBoss(const ObjVo& boss) {
    const config::MonsterRow* row = config::MonData.monster.find(boss.base_id);
    if (row) image("headImg").loadCSprite("res/newui/npcHead.csprite", fmt::format("{}.png", row->cid));
    setText("nameText", boss.name);
    setVisible("power", false);
}

void HpInfoPanel::showPlayer(const LivethingObj& player) {
    const ObjVo& vo = player.getVo();
    const MapCtl& map = *MapCtl::instance;
    util::Tools::setHeadIcon(vo.role_sex, vo.icon, image("headImg"));
    setText("nameText", map.isMapType(SceneType::TOWER) ? config::lang[SceneTexts::kStranger] : vo.name);

    // Only targets of type ROLE get here; the cast to a reference would throw for an object that
    // is no Role.
    const bool showsPower = !map.inTower() && !dynamic_cast<const Role&>(player).isRobot();
    setVisible("power", showsPower);
    if (showsPower) nested<CommonPower>("power").setNum(vo.role_fc, {.growsRight = true});

    for (const HpInfoPlateEntry& entry : kHpInfoPlateMenu) {
        if (entry.button.empty()) continue;
        // The state is taken when the player is selected, and the button keeps it until the next
        // selection.
        const bool isDone = isPlayerActionDone(entry.action, player.getRid());
        setText(entry.button, config::lang[isDone ? entry.doneTitle : entry.title]);
        button(entry.button).setEnabled(!isDone);
    }
}

void HpInfoPanel::show() {
    // A visible plate has its timer running already; going on would start another.
    if (root().isVisible()) return;
    root().setVisible(true);
    addTimer(kTickMs, &HpInfoPanel::loop, sys::kRepeat);
    loop();
}

// Drops the target, so the event handlers ignore what they hear from here on. The selection itself
// is left alone; onCloseBtnClick clears that too.
void HpInfoPanel::hide() {
    root().setVisible(false);
    _tar = {};
    setBtnListVis(false);
    removeTimer(&HpInfoPanel::loop);
}

void HpInfoPanel::loop() {
    if (_hideTime && --*_hideTime <= 0) return hide();
    if (!MainRole::instance || !MainRole::instance->isInScene() || !_tar || _tar->isLeaveScene()) return hide();
    bar().loop();
    // The count carries over from one showing to the next, so the first poll comes after one to
    // five ticks.
    _ticks = (_ticks + 1) % kTicksPerPoll;
    if (_ticks == 0) bar().updateHp(_tar->getHp(), _tar->getVo().hp_max);
}

void HpInfoPanel::hpChange(ObjId objId, int64_t, Int64) {
    // While the countdown runs, the death has been dealt with; another report of zero health would
    // start the count again.
    if (!_tar || _hideTime || _tar->getObjId() != objId) return;
    bar().updateHp(_tar->getHp(), _tar->getVo().hp_max);
    if (_tar->getHp() > 0) return;
    // Set before the selection is cleared, so that a health event set off by the clearing already
    // finds the death noted.
    _hideTime = kLingerTicks;
    LivethingCtl::instance->cleanSelectTar();
}

void HpInfoPanel::dunChange(const BossHpData& report) {
    // A boss is matched by its rid here, not by the base_id that finds its config row.
    if (!_tar || _hideTime || !_tar->isBoss() || _tar->getRid() != report.mon_id) return;
    setVisible("dunNode", report.absorb > 0);
    // The cast keeps the fraction: 30 of 120 gives 0.25 and a bar at 25 percent. A maximum of 0
    // gives an empty bar.
    const double share = report.absorb_max > 0 ? static_cast<double>(report.absorb) / report.absorb_max : 0;
    get<engine::LoadingBar>("dunBar").setPercent(share * 100);
}

void HpInfoPanel::setBtnListVis(bool visible) {
    // Without a target the menu stays closed whatever is asked, and the lookup by rid below is not
    // reached.
    _btnListVis = visible && _tar;
    const bool isLocal = _btnListVis && SceneCtl::instance->checkSameServerByRid(_tar->getRid());
    // A player of the same server gets btnList and one of another server crossList, never both.
    setVisible("btnList", isLocal);
    setVisible("crossList", _btnListVis && !isLocal);
    if (isLocal) button("doubleSteedBtn").setEnabled(MainRole::instance && MainRole::instance->isDoubleMount());
}

void HpInfoPanel::onHeadBtnClick() {
    // Toggles by the flag, since either of the two lists may be the open one. A boss has no menu.
    if (_tar && _tar->getType() == LivethingType::ROLE && !MapCtl::instance->inTower()) setBtnListVis(!_btnListVis);
}

void HpInfoPanel::ask(PlayerAction action, int question) {
    if (!_tar) return;
    // The selection may change while the question stands.
    const auto act = [this, action, rid = _tar->getRid()] {
        doPlayerAction(action, rid);
        setBtnListVis(false);
    };
    util::Tools::showAlert({.str = config::lang.format(question, _tar->getVo().name), .callback = guard(act)});
}

void HpInfoPanel::onCloseBtnClick() {
    hide();
    // Without this the target would stay selected with no plate to show it.
    LivethingCtl::instance->cleanSelectTar();
}

}  // namespace game
