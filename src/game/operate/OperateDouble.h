// Walking to another player, to do something together. Both walk to where that player stands at the start. There the
// cultivation does nothing when the player has gone, and the ride tells the player that the inviter is too far.
#pragma once

#include "data/fields/Int64.h"
#include "game/operate/OperateSequence.h"

namespace game {

/// Asks to cultivate together.
class OperateDouble final : public OperateSequence {
public:
    explicit OperateDouble(Int64 rid) : _rid(rid) {}

private:
    bool plan() override;

    Int64 _rid;
};

/// Accepts the invitation onto a mount that seats two.
class OperateDoubleSteed final : public OperateSequence {
public:
    explicit OperateDoubleSteed(Int64 rid) : _rid(rid) {}

private:
    bool plan() override;

    Int64 _rid;
};

}  // namespace game
