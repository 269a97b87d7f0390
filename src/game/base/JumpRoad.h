// The road to the jumps of the function tables for what stands below them, such as an item that opens a window: the
// jumps register it from their own source. While none is registered, a jump goes nowhere.
//
//     Jumps::jumpToView(*row->openViewJump());
#pragma once

#include "sys/Registry.h"

namespace config {
struct Jump;
}

namespace game {

struct JumpRoad {
    void (*jumpToView)(const config::Jump& jump) = nullptr;
};

struct JumpRoadRegistration : sys::Registration<JumpRoad> {
    using Jumper = void (*)(const config::Jump& jump);

    explicit JumpRoadRegistration(Jumper jumpToView) : Registration(JumpRoad{jumpToView}) {}
};

namespace Jumps {

/// Tests the target's condition and opens it, as the newest registration does.
void jumpToView(const config::Jump& jump);

}  // namespace Jumps
}  // namespace game
