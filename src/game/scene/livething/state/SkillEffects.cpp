/*
 * Turns a skill row into a queue of effect entries, then plays one entry for each step. Positions
 * and angles are fixed at queueing, while the figure handle in an entry is checked again when its
 * turn comes. A cast by anyone but the player adds its weight to a total shared by all instances,
 * so `clear` has to run when the cast ends or the total stays raised.
 */
#include "game/scene/livething/state/SkillEffects.h"

#include "data/cfg/EffectData.h"
#include "data/cfg/SkillData.h"
#include "game/conceal/ConcealCtrl.h"
#include "game/effect/EffectCtl.h"
#include "game/scene/SceneConst.h"
#include "game/scene/livething/LivethingObj.h"
#include "game/scene/livething/vo/MainRoleVo.h"

namespace game {

namespace {

/// The `gtype` of a group. Any other value plays as `Plain`.
enum class Kind { Plain, Moving, Homing, Stretched };

constexpr std::string_view kSheetsForBothSexes[] = {"skill4_2", "skill_xg_build"};

/// The weights of all the casts whose effects are showing, the player's own aside.
int playingSkillVal = 0;

int getSkillEffVal(int skillId) {
    switch (skillId) {
        case 6: return 2;
        case 7: return 3;
        case 8: return 4;
        default: return 1;
    }
}

}  // namespace

// A single value serves every facing; otherwise facing 2 of {10, 20, 30} reads index 1 and gives
// 20. A facing past the end, or an empty list, gives 0.
int effectGroupValue(const std::vector<int>& values, AnimDir facing) {
    if (values.size() == 1) return values.front();
    const size_t index = static_cast<size_t>(facing) - 1;
    return index < values.size() ? values[index] : 0;
}

std::optional<int> skillEffectVariant(int effId, const LivethingObj& caster) {
    const config::EffectRow* info = config::EffectData.effect.find(effId);
    if (!info || std::ranges::count(kSheetsForBothSexes, info->src) > 0) return std::nullopt;
    // There is art for two sexes, whatever the server has sent.
    return caster.getVo().role_sex == 0 ? 0 : 1;
}

// `aim` is a copy, so the turns that one group passes on to the next end with this call.
void SkillEffects::playEff(const config::SkillRow& skill, SkillAim aim, std::span<const FigureHandle> injuredList) {
    if (!admit(skill.id) || !_caster.getLayer().isVisible()) return;
    for (const int groupId : skill.effect) {
        if (const auto* group = config::EffectData.group.find(groupId)) queueGroup(*group, aim, injuredList);
    }
}

// The total is compared before this cast is added, so a cast of weight 4 that is admitted exactly
// at the limit takes it 4 above.
bool SkillEffects::admit(int skillId) {
    if (ConcealCtrl::instance->isConcealEffByObj(_caster.getType(), _caster.isConceal())) return false;
    if (_caster.isMainRole()) return true;
    if (MainRoleVo::instance->role_lev < GuideConcealLev || playingSkillVal > LimitSkillEffVal) return false;
    _isPlayingEffVal = getSkillEffVal(skillId);
    playingSkillVal += _isPlayingEffVal;
    return true;
}

void SkillEffects::queueGroup(const config::EffectGroup& group, SkillAim& aim,
                              std::span<const FigureHandle> injuredList) {
    const int id = effectGroupValue(group.eff, aim.facing);
    const Vec2 start = aim.getEffStartPos(group);
    // Needed for homing and stretched groups too, although they do not use the result: the call
    // can change `aim.angle` for later groups.
    const SkillAim::Angles atHitPos = aim.getEffAngle(group, start, aim.hitPos);
    const auto kind = static_cast<Kind>(group.gtype);
    if (kind != Kind::Homing && kind != Kind::Stretched)
        return _effList.push_back({&group, id, start, atHitPos, _caster});

    for (const FigureHandle& injured : injuredList) {
        if (!injured) continue;
        const SkillAim::Angles angles =
            kind == Kind::Homing ? SkillAim::Angles{static_cast<float>(effectGroupValue(group.angle, aim.facing))}
                                 : aim.getEffAngle(group, start, injured->getPixelPos());
        _effList.push_back({&group, id, start, angles, injured});
    }
}

void SkillEffects::stepPlayEff() {
    if (_played == _effList.size()) return;
    // The index moves on before the handle is checked, so an entry whose figure is gone uses up
    // its turn and shows nothing.
    const auto& [group, id, pos, angles, obj] = _effList[_played++];
    if (!obj) return;

    EffectOptions options{.position = pos, .rotation = angles.rotation, .obj = obj.get(), .isUI = _caster.isUIShow()};
    const EffectFlight flight{static_cast<float>(group->mtime), group->mdelay};
    const auto distance = static_cast<float>(group->dis);
    switch (static_cast<Kind>(group->gtype)) {
        case Kind::Moving: EffectCtl::playMoveEff(id, distance, angles.travel, flight, options); break;
        case Kind::Homing: EffectCtl::instance->playMoveTarEff(id, flight, options); break;
        case Kind::Stretched:
            options.variant = skillEffectVariant(id, _caster);
            EffectCtl::playScaleEff(id, distance, options);
            break;
        default: options.variant = skillEffectVariant(id, _caster); EffectCtl::playNormalEff(id, options);
    }
}

void SkillEffects::clear() {
    // The exchange leaves 0 behind, so clearing twice gives the weight back once.
    playingSkillVal -= std::exchange(_isPlayingEffVal, 0);
    _effList.clear();
    _played = 0;
}

}  // namespace game
