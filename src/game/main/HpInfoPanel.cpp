#include "game/main/HpInfoPanel.h"

#include "data/cfg/Lang.h"
#include "data/cfg/MonData.h"
#include "data/proto/proto_130.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "game/common/CommonPower.h"
#include "game/common/CommonTexts.h"
#include "game/common/PlayerActions.h"
#include "game/common/SceneBarRoom.h"
#include "game/main/HpTweenBar.h"
#include "game/main/Hud.h"
#include "game/main/HudRegistration.h"
#include "game/main/MainTexts.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/SelectedEvent.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/ObjAttrEvent.h"
#include "game/scene/map/MapCtl.h"
#include "game/tools/Alerts.h"
#include "util/tools/HeadIcon.h"

namespace game {
namespace {

constexpr Vec2 kOffsetInSlot{220, 50};
/// How far the plate moves down to clear the bar of a dungeon or boss scene.
constexpr float kSceneBarDrop = 40;
constexpr double kTickMs = 100;
constexpr int kTicksPerPoll = 5;
constexpr int kLingerTicks = 15;

void cultivateWith(Int64, const ObjVo& player) {
    if (player.sit == 1) OperateCtl::instance->doDouble(player.id);
}

const PlateActionRegistration kCultivate({.handler = "onDoubleBtnClick", .act = cultivateWith});
const PlateActionRegistration kInviteToTeam({.handler = "onTeamBtnClick", .act = [](Int64, const ObjVo& player) {
                                                 doPlayerAction(PlayerAction::InviteToTeam, player.id);
                                             }});

}  // namespace

void HpInfoPanel::init() {
    _uiPath = "src/data/ui/main/HpInfoPanel";
    on("onHeadBtnClick", &HpInfoPanel::onHeadBtnClick);
    on("onCloseBtnClick", &HpInfoPanel::onCloseBtnClick);
    for (const PlateAction& action : HudRegistry::plateActions()) onAction(action);
}

void HpInfoPanel::onAction(const PlateAction& action) {
    if (action.question != 0) return on(action.handler, [this, action] { ask(action); });
    on(action.handler, [this, act = action.act] {
        setBtnListVis(false);
        if (_tar) act(_tar->getRid(), _tar->getVo());
    });
}

void HpInfoPanel::makeRoomForSceneBar() {
    if (getRoot()) root().setPosition(kOffsetInSlot - Vec2(0, SceneBarRoom::isTaken() ? kSceneBarDrop : 0));
}

void HpInfoPanel::openViewCallBack() {
    makeRoomForSceneBar();
    hide();
    listen(SelectedEvent::SELECT_TARGET, &HpInfoPanel::updateTarInfo);
    listen(ObjAttrEvent::HP_CHANGE, &HpInfoPanel::hpChange);
    listen(MainEvent::SYNC_BOSS_HP_DATA, &HpInfoPanel::dunChange);
}

HpTweenBar& HpInfoPanel::bar() const {
    return nested<HpTweenBar>("tweenBar");
}

void HpInfoPanel::updateTarInfo(const engine::Handle<LivethingObj>& target) {
    if (target && target->isBoss()) {
        showBoss(target->getVo());
    } else if (target && target->getType() == LivethingType::ROLE && !MapCtl::instance->isMapType(SceneType::LADDER)) {
        showPlayer(*target);
    } else {
        return hide();
    }
    _tar = target;
    _hideTime.reset();
    setBtnListVis(false);
    setVisible("dunNode", false);
    bar().initBar(*target);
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
    setText("nameText", map.isMapType(SceneType::TOWER) ? config::lang[CommonTexts::kStranger] : vo.name);

    const bool showsPower = !map.inTower() && !dynamic_cast<const Role&>(player).isRobot();
    setVisible("power", showsPower);
    if (showsPower) nested<CommonPower>("power").setNum(vo.role_fc, {.growsRight = true});

    for (const PlateAction& action : HudRegistry::plateActions()) {
        const PlateAction::Done& done = action.done;
        if (!done.isDone) continue;
        const bool isDone = done.isDone(vo);
        setText(done.button, config::lang[isDone ? done.doneTitle : done.title]);
        button(done.button).setEnabled(!isDone);
    }
}

void HpInfoPanel::show() {
    if (root().isVisible()) return;
    root().setVisible(true);
    addTimer(kTickMs, &HpInfoPanel::loop, sys::kRepeat);
    loop();
}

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
    _ticks = (_ticks + 1) % kTicksPerPoll;
    if (_ticks == 0) bar().updateHp(_tar->getHp(), _tar->getVo().hp_max);
}

void HpInfoPanel::hpChange(ObjId objId, int64_t, Int64) {
    if (!_tar || _hideTime || _tar->getObjId() != objId) return;
    bar().updateHp(_tar->getHp(), _tar->getVo().hp_max);
    if (_tar->getHp() > 0) return;
    _hideTime = kLingerTicks;
    LivethingCtl::instance->cleanSelectTar();
}

void HpInfoPanel::dunChange(const BossHpData& report) {
    if (!_tar || _hideTime || !_tar->isBoss() || _tar->getRid() != report.mon_id) return;
    setVisible("dunNode", report.absorb > 0);
    const double share = report.absorb_max > 0 ? static_cast<double>(report.absorb) / report.absorb_max : 0;
    get<engine::LoadingBar>("dunBar").setPercent(share * 100);
}

void HpInfoPanel::setBtnListVis(bool visible) {
    _btnListVis = visible && _tar;
    const bool isLocal = _btnListVis && SceneCtl::instance->checkSameServerByRid(_tar->getRid());
    setVisible("btnList", isLocal);
    setVisible("crossList", _btnListVis && !isLocal);
    if (isLocal) button("doubleSteedBtn").setEnabled(MainRole::instance && MainRole::instance->isDoubleMount());
}

void HpInfoPanel::onHeadBtnClick() {
    if (_tar && _tar->getType() == LivethingType::ROLE && !MapCtl::instance->inTower()) setBtnListVis(!_btnListVis);
}

void HpInfoPanel::ask(const PlateAction& action) {
    if (!_tar) return;
    // The selection may change while the question stands.
    const auto act = [this, act = action.act, rid = _tar->getRid(), player = _tar->getVo()] {
        act(rid, player);
        setBtnListVis(false);
    };
    util::Tools::showAlert({.str = config::lang.format(action.question, _tar->getVo().name), .callback = guard(act)});
}

void HpInfoPanel::onCloseBtnClick() {
    hide();
    LivethingCtl::instance->cleanSelectTar();
}

}  // namespace game
