// The effects of one cast, played one a frame. The casts of everyone but the player share a budget, so that a crowd
// cannot bury the screen.
#pragma once

#include <span>

#include "game/scene/livething/state/SkillAim.h"
#include "game/scene/livething/state/StateParam.h"

namespace config {
struct SkillRow;
}

namespace game {

/// Of a group's field that holds no value, one, or one for each facing of the caster.
int effectGroupValue(const std::vector<int>& values, util::AnimDir facing);
/// The sheet of an effect that `caster` casts: one for each sex, unless the art serves both.
std::optional<int> skillEffectVariant(int effId, const LivethingObj& caster);

class SkillEffects {
public:
    explicit SkillEffects(LivethingObj& caster) : _caster(caster) {}

    /// Queues the skill's effects, unless they are concealed or over the budget.
    void playEff(const config::SkillRow& skill, SkillAim aim, std::span<const FigureHandle> injuredList);
    /// Plays the next one, if any.
    void stepPlayEff();
    /// Drops what is still queued, and gives the cast's share of the budget back.
    void clear();

private:
    struct Entry {
        const config::EffectGroup* group = nullptr;
        int id = 0;
        engine::Vec2 pos;
        SkillAim::Angles angles;
        FigureHandle obj;  ///< The figure hit, for homing and stretched effects; else the caster.
    };

    bool admit(int skillId);
    void queueGroup(const config::EffectGroup& group, SkillAim& aim, std::span<const FigureHandle> injuredList);

    LivethingObj& _caster;
    std::vector<Entry> _effList;
    size_t _played = 0;
    int _isPlayingEffVal = 0;
};

}  // namespace game
