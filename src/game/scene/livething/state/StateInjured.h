// A monster reels from a hit, is pushed away, and stands again.
#pragma once

#include "game/scene/livething/state/HitReaction.h"
#include "game/scene/livething/state/StateBase.h"

namespace config {
struct SkillInjury;
}

namespace game {

class StateInjured : public StateWith<InjuredParam> {
public:
    using StateWith::StateWith;

    void loop(float dt, double ct) override;
    void quit(NextState next) override;

protected:
    /// Reacts as a monster of this kind does.
    virtual void playMove(HitReaction::Pushed pushed, const config::SkillInjury& info);
    void injuredMove(const config::SkillInjury& info);

private:
    void onEnter(const InjuredParam& hit) override;
    void recover();

    InjuredParam _hit;
    int _times = 0;
};

}  // namespace game
