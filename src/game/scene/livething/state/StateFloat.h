// A monster is knocked up. One that cannot be thrown does not react.
#pragma once

#include "game/scene/livething/state/StateInjured.h"

namespace game {

class StateFloat final : public StateInjured {
public:
    using StateInjured::StateInjured;

private:
    void playMove(HitReaction::Pushed pushed, const config::SkillInjury& info) override {
        if (pushed == HitReaction::Pushed::Always || pushed == HitReaction::Pushed::WhenThrown) injuredMove(info);
    }
};

}  // namespace game
