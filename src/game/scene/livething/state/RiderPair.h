// What the three states of a mount with two seats share. One of the two figures drives: it moves, puts the other where
// it is, and stops the other when it stops.
#pragma once

#include "game/scene/livething/state/StateParam.h"

namespace game {

class RiderPair {
public:
    explicit RiderPair(LivethingObj& rider) : _rider(rider) {}

    /// Settles who drives; a state calls it on entry. The player's own figure always does, whatever its seat.
    void assign();
    bool isDriver() const { return _isMain; }
    /// Whether the rider's moves are to be reported to the server.
    bool reportsMoves() const;
    /// The rider that this one drives; null when it drives nobody.
    LivethingObj* findDriven() const;

    /// Gives the driven rider this one's place and facing.
    void setTargerPos() const;
    /// Both stand, or without `autoStop` both idle.
    void moveCom(bool autoStop = true) const;

private:
    LivethingObj& _rider;
    bool _isMain = false;
};

}  // namespace game
