/*
 * Each function finds its entry by key in the registry when called. A missing entry gives an empty
 * list from `playersOf`, an exception from `doPlayerAction` and false from `isPlayerActionDone`.
 * `playerActionFaults` counts the entries without running a handler.
 */
#include "game/common/PlayerActions.h"

#include <stdexcept>

#include <fmt/format.h>

namespace game {

std::vector<CirclePlayer> playersOf(PlayerCircle circle) {
    const PlayerCircleEntry* found = sys::Registry<PlayerCircleEntry>::find(circle);
    return found ? found->lister() : std::vector<CirclePlayer>{};
}

void doPlayerAction(PlayerAction action, Int64 rid) {
    const PlayerActionEntry* found = sys::Registry<PlayerActionEntry>::find(action);
    if (!found) throw std::logic_error(fmt::format("no feature does the player action {}", static_cast<int>(action)));
    found->handler(rid);
}

bool isPlayerActionDone(PlayerAction action, Int64 rid) {
    const PlayerActionEntry* found = sys::Registry<PlayerActionEntry>::find(action);
    // `isDone` is null for an action registered without it, so it is tested before the call.
    return found && found->isDone && found->isDone(rid);
}

std::vector<std::string> playerActionFaults() {
    std::vector<std::string> found;
    // Relies on the enum counting up from 0 without gaps and on `kLastPlayerAction` naming its
    // last value.
    for (int action = 0; action <= static_cast<int>(kLastPlayerAction); ++action) {
        const int answers = sys::Registry<PlayerActionEntry>::count(PlayerAction{action});
        if (answers != 1) found.push_back(fmt::format("the player action {} is answered {} times", action, answers));
    }
    return found;
}

}  // namespace game
