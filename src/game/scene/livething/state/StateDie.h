// A figure falls, and lies until it is revived or removed. A monster that the blow throws counts as alive until the
// blow lands, and then slides away.
#pragma once

#include "game/scene/livething/state/StateBase.h"

namespace config {
struct SkillInjury;
}

namespace game {

class StateDie final : public StateWith<DieParam> {
public:
    using StateWith::StateWith;

    void loop(float dt, double ct) override;
    void quit(NextState next) override;

private:
    void onEnter(const DieParam& death) override;
    bool isThrown() const;
    void injuredMove(const config::SkillInjury& info);
    void fall();
    void onFallen();

    DieParam _death;
    int _times = 0;
};

}  // namespace game
