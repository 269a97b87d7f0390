#include "game/base/JumpRoad.h"

namespace game {

void Jumps::jumpToView(const config::Jump& jump) {
    const auto roads = sys::Registry<JumpRoad>::entries();
    if (!roads.empty()) roads.back()->jumpToView(jump);
}

}  // namespace game
