// Walks the player's figure in a straight line and reports the walk to the server. It fails when the figure stops
// anywhere but in the target's cell. Quitting does not stop the figure.
#pragma once

#include "game/operate/Operate.h"
#include "game/operate/StraightMove.h"

namespace game {

class OperateMoveStraight final : public Operate {
public:
    explicit OperateMoveStraight(const StraightMove& move) : _move(move) {}

private:
    bool start() override;
    Progress update(float dt) override;
    void setOff();
    void reportCell();

    StraightMove _move;
    bool _isStart = false;
    int _moveGridNum = 0;  ///< Cells reported so far.
};

}  // namespace game
