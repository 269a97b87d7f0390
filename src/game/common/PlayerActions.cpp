#include "game/common/PlayerActions.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

namespace game {
namespace {

struct PlayerActionEntry {
    PlayerAction action;
    PlayerActionRegistration::Handler handler;
    const PlayerActionRegistration* owner;
};

std::vector<PlayerActionEntry>& playerActions() {
    static std::vector<PlayerActionEntry> registered;
    return registered;
}

}  // namespace

PlayerActionRegistration::PlayerActionRegistration(PlayerAction action, Handler handler) {
    playerActions().push_back({action, handler, this});
}

PlayerActionRegistration::~PlayerActionRegistration() {
    std::erase_if(playerActions(), [this](const PlayerActionEntry& entry) { return entry.owner == this; });
}

void doPlayerAction(PlayerAction action, Int64 rid) {
    const auto found = std::ranges::find(playerActions(), action, &PlayerActionEntry::action);
    if (found == playerActions().end()) {
        throw std::logic_error(fmt::format("no feature does the player action {}", static_cast<int>(action)));
    }
    found->handler(rid);
}

std::vector<std::string> playerActionFaults() {
    std::vector<std::string> found;
    for (int action = 0; action <= static_cast<int>(kLastPlayerAction); ++action) {
        const auto answers = std::ranges::count(playerActions(), PlayerAction{action}, &PlayerActionEntry::action);
        if (answers != 1) found.push_back(fmt::format("the player action {} is answered {} times", action, answers));
    }
    return found;
}

}  // namespace game
