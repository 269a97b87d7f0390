// Cultivating with a partner: the two sit face to face and bob in step.
#pragma once

#include "game/scene/livething/state/StateSit.h"

namespace game {

class StateDouble : public StateSit {
public:
    using StateSit::StateSit;

    void enter(const StateParam& param) override;
    void quit(NextState next) override;

private:
    void sitAt(engine::Vec2 pos, AnimDir facing);

    engine::Vec2 _sourcePos;
};

}  // namespace game
