/*
 * Forwards a jump to the newest registered road, or drops it when there is none.
 */
#include "game/base/JumpRoad.h"

namespace game {

void Jumps::jumpToView(const config::Jump& jump) {
    const JumpRoad* const road = sys::Registry<JumpRoad>::newest();
    if (road) road->jumpToView(jump);
}

}  // namespace game
