// What the buttons of the skill bar make the role do.
#include <array>

#include "game/base/Notices.h"
#include "game/fight/FightCtrl.h"
#include "game/main/HudRegistration.h"
#include "game/main/Rocker.h"
#include "game/main/SkillPanel.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/Escort.h"
#include "game/scene/RockerState.h"
#include "game/scene/RoleStatusEvent.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/Aerobat.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/scene/map/MapCtl.h"
#include "game/scene/map/MapEvent.h"
#include "util/MathUtil.h"

namespace game {
namespace {

// Basic attacks in the order they follow each other; _normalIdx is an index into this array.
constexpr std::array kAttackCycle{2, 3, 4};
constexpr float kJumpStep = 80;
constexpr int kJumpSteps = 4;

/// The attack of the war car that the role drives.
std::optional<int> carAttack() {
    // An empty result doubles as the test for not driving a car: only then do the skill buttons
    // work and the basic attacks take turns.
    switch (MainRoleVo::instance->battle_status) {
        case BattleStatus::FIRST_CAR: return 20000;
        case BattleStatus::SECOND_CAR: return 20001;
        default: return {};
    }
}

/// Whether the role is there to act. One that shares a mount is not, and is asked whether to get off.
bool canAct() {
    // A true result also promises that MainRole::instance is set, which callers rely on. Because a
    // shared mount fires an event, call this once per press, and after the checks that refuse
    // silently.
    if (!MainRole::instance) return false;
    if (!MainRole::instance->isDoubleSteed()) return true;
    sys::fire(RoleStatusEvent::DoubleSteedBlocks);
    return false;
}

// Degrees, with 0 pointing up and positive angles to the right: up right is 60, down right 120, up
// left -60, down left -120. A facing that is not left counts as right, and one that is not up as
// down.
float bearingOf(AnimDir facing) {
    const float rightwards = util::facesUp(facing) ? 60 : 120;
    return util::facesLeft(facing) ? -rightwards : rightwards;
}

/// The furthest step before the first blocked one.
std::optional<Vec2> findLanding(Vec2 from, float bearing) {
    using namespace util::MathUtil;
    // Tries 80, 160, 240 and 320 pixels. If 240 is blocked, the landing is 160 even when 320 is
    // free, so a jump never crosses an obstacle. It stays empty if the first step is blocked.
    std::optional<Vec2> landing;
    for (int step = 1; step <= kJumpSteps; ++step) {
        // Each point is measured from the start, so rounding down does not add up from step to
        // step.
        const Vec2 point = floored(along(from, Rocker::toRadians(bearing), kJumpStep * static_cast<float>(step)));
        if (MapCtl::instance->isInNoWalkArea(changeToGridPos(point))) break;
        landing = point;
    }
    return landing;
}

void jumpButtonOnClick() {
    // canAct() comes last, so a locked scene or an escort does not bring up the question about the
    // mount.
    if (SceneCtl::instance->isLock() || escortFlags.escorting || !canAct()) return;
    MainRole& role = *MainRole::instance;
    if (role.isGuildFlags()) return;

    OperateCtl::instance->clearOperate();
    // An angle of 0 is taken as the joystick at rest, and the role then jumps the way it faces.
    const float bearing = rockerState.RockerAngle != 0 ? rockerState.RockerAngle : bearingOf(role.getDir());
    // A landing with a 0 in either coordinate is treated like none: the role makes a plain jump on
    // the spot.
    if (const auto landing = findLanding(role.getPixelPos(), bearing); landing && landing->x != 0 && landing->y != 0) {
        role.doJump(*landing);
    } else {
        role.doJump(role.getPixelPos(), JumpAction::Plain, role.getDir());
    }
    sys::fire(MapEvent::MAP_CLEAN_WAY_PATH);
}

void skillButtonOnClick(engine::Widget& sender) {
    // The button's tag holds the skill id. Whether the role can act is left to doAttack().
    if (!carAttack() && FightCtrl::instance->getSkillIsAct(sender.getTag())) SkillPanel::doAttack(sender.getTag());
}

void talentSkillButtonOnClick() {
    if (!canAct()) return;
    const int talent = FightCtrl::instance->getShortcutId(FightCtrl::kTalentSlotPos, FightCtrl::kTalentSlotType);
    // The cast gives null for an empty handle or another class, and the press then does nothing,
    // as it does with an empty slot, where the id is 0.
    auto* aerobat = dynamic_cast<Aerobat*>(MainRole::instance->aerobat.get());
    if (aerobat && talent != 0) aerobat->useTanlentSkill(talent);
}

void onTalentChoose(engine::Widget& sender) {
    const int talent = sender.getTag();
    if (!FightCtrl::instance->getSkillIsAct(talent)) return util::Tools::sendNoticeByKey("notice_talent_noact");
    // The slot's picture is not touched here; the panel redraws it on ShortcutEvent::UPDATE.
    FightCtrl::instance->setShortcut(FightCtrl::kTalentSlotPos, FightCtrl::kTalentSlotType, talent);
}

void autoNButtonOnClick() {
    if (canAct()) OperateCtl::instance->doHang();
}

}  // namespace

void SkillPanel::nameActionHandlers() {
    on("attackButtonOnClick", &SkillPanel::attackButtonOnClick);
    on("skillButtonOnClick", skillButtonOnClick);
    on("talentSkillButtonOnClick", talentSkillButtonOnClick);
    on("onTalentChoose", onTalentChoose);
    on("jumpButtonOnClick", jumpButtonOnClick);
    on("autoNButtonOnClick", autoNButtonOnClick);
    on("selectTarBtnOnClick", [] { LivethingCtl::instance->changeTar(); });
    // Actions registered for this slot are bound too, so adding one needs no change in this class.
    for (const HudAction& action : HudRegistry::actionsOf(HudSlot::SkillPanel)) on(action.handler, action.onTap);
}

void SkillPanel::attackButtonOnClick() {
    if (const auto skillId = carAttack()) {
        doAttack(*skillId);
    } else if (doAttack(kAttackCycle[_normalIdx])) {
        // The cycle moves on only when the attack was given: after 2 comes 3, a refused 3 is tried
        // again at the next press, and 4 leads back to 2. Car attacks leave the place alone.
        _normalIdx = (_normalIdx + 1) % kAttackCycle.size();
    }
}

bool SkillPanel::doAttack(int skillId) {
    // canAct() must come first, since it makes sure of the role that canDoAttack() is called on.
    if (!canAct() || FightCtrl::instance->inCooling(skillId) || !MainRole::instance->canDoAttack()) return false;
    if (OperateCtl::instance->isHang()) {
        // During automatic battle the skill is only handed over as a preset. The result is true
        // all the same, so the cycle of basic attacks advances.
        FightCtrl::instance->setPresetSkill(skillId);
    } else {
        OperateCtl::instance->doAttack(skillId);
    }
    return true;
}

}  // namespace game
