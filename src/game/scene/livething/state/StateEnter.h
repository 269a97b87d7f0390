// The player's role drops into the scene, which stays locked until it lands.
#pragma once

#include "game/scene/livething/state/StateBase.h"

namespace game {

class MainRole;

class StateEnter : public StateBase {
public:
    explicit StateEnter(MainRole& role);

    void enter(const StateParam&) override;
    void loop(float dt, double ct) override;
    void quit(NextState next) override;

private:
    MainRole& _role;
    float _offY = 0;
};

}  // namespace game
