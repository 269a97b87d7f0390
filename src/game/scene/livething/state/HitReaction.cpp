/*
 * Keeps nothing between calls: the calling state supplies the figure, the blow and the count of
 * frames. Table lookups that find no row return an empty optional. While a push runs on the node,
 * followNode() brings the figure's position up to date; stopNode() only halts the node and copies
 * nothing back.
 */
#include "game/scene/livething/state/HitReaction.h"

#include "data/cfg/MonData.h"
#include "data/cfg/SkillData.h"
#include "game/conceal/ConcealCtrl.h"
#include "game/effect/EffectCtl.h"
#include "game/fight/blood/BloodCtrl.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/LivethingObj.h"

namespace game::HitReaction {

namespace {

constexpr int kSparkFrame = 1;
constexpr int kNumberFrame = 2;

}  // namespace

std::optional<Pushed> pushedOf(const LivethingObj& figure) {
    const config::MonsterRow* row = config::MonData.monster.find(figure.getVo().base_id);
    // The number is cast as it stands, so the enum's order must match the table: 2 reads as
    // WhenHit.
    return row ? std::optional(static_cast<Pushed>(row->etype)) : std::nullopt;
}

// A struck figure at (130, 40) and an attacker at (100, 0) give (30, 40), hence (0.6, 0.8).
Vec2 pushDirection(const LivethingObj& figure, const FigureHandle& attacker) {
    if (!attacker) return {util::facesLeft(figure.getDir()) ? 1 : -1, 0};
    const Vec2 away = figure.getPixelPos() - attacker->getPixelPos();
    // Two figures on one spot give no direction to normalize, so the push goes right.
    return away == Vec2{} ? Vec2{1, 0} : away.normalized();
}

std::optional<FrameRange> specialFrames(const LivethingObj& figure, int skillId) {
    const config::SkillRow* skill = config::SkillData.skill.find(skillId);
    const std::vector<int>* frames = skill ? skill->spframe.find(DirName(figure.getDir())) : nullptr;
    if (!frames) return std::nullopt;
    // The delay is scaled by 1000 and rounded: 0.05 becomes 50.
    return FrameRange{.list = *frames, .delay = {static_cast<int>(std::lround(skill->spdelay * 1000))}};
}

void showBlow(LivethingObj& figure, const DieParam& blow, int times) {
    if (!blow.attacker || !blow.attacker->isMainRole()) return;
    // Concealment holds back the spark but not the number.
    if (times == kSparkFrame && !ConcealCtrl::instance->isConcealEffByObj(figure.getType(), figure.isConceal())) {
        EffectCtl::instance->playEffBySkill(blow.skillId, figure);
    }
    if (times == kNumberFrame && blow.hitHp) {
        const auto kind = blow.bloodType ? std::optional(static_cast<BloodKind>(*blow.bloodType)) : std::nullopt;
        BloodCtrl::instance->playBloodBySkill(blow.skillId, figure, *blow.attacker, *blow.hitHp, blow.hitType, kind);
    }
}

void followNode(LivethingObj& figure) {
    if (SceneCtl::instance->getSceneId() != 0) figure.setPixelPos(figure.getLayerPixelPos(), Obj::NodeMove::Keep);
}

void stopNode(LivethingObj& figure) {
    // This ends every action on the layer, not just a push.
    if (!figure.isUIShow()) figure.getLayer().stopAllActions();
}

}  // namespace game::HitReaction
