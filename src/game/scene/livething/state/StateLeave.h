// The player's role flies up out of the scene, and at the top asks the server to be moved.
#pragma once

#include "game/scene/livething/state/StateBase.h"

namespace game {

class MainRole;

class StateLeave : public StateWith<LeaveParam> {
public:
    explicit StateLeave(MainRole& role);

    void loop(float dt, double ct) override;
    void quit(NextState next) override;

private:
    void onEnter(const LeaveParam& leave) override;
    void sendRequest() const;

    MainRole& _role;
    LeaveParam _leave;
    float _offY = 0;
};

}  // namespace game
