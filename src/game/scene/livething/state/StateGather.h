// The player gathers, and the bar on the screen fills. The server names the time and the end, unless a feature times
// the gathering itself.
#pragma once

#include "game/scene/livething/state/StateBase.h"

namespace game {

class Role;

class StateGather final : public StateWith<GatherParam> {
public:
    explicit StateGather(Role& role);

    void loop(float dt, double ct) override;
    void quit(NextState next) override;

private:
    void onEnter(const GatherParam& gather) override;
    /// Turns to the gatherable and tells the server.
    void approach(LivethingObj& gatherable);
    void finish();

    Role& _role;
    GatherParam _gather;
    double _timeCounter = 0;
};

}  // namespace game
