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

struct PlayerCircleEntry {
    PlayerCircle circle;
    PlayerCircleRegistration::Lister lister;
    const PlayerCircleRegistration* owner;
};

std::vector<PlayerCircleEntry>& playerCircles() {
    static std::vector<PlayerCircleEntry> registered;
    return registered;
}

}  // namespace

PlayerCircleRegistration::PlayerCircleRegistration(PlayerCircle circle, Lister lister) {
    playerCircles().push_back({circle, lister, this});
}

PlayerCircleRegistration::~PlayerCircleRegistration() {
    std::erase_if(playerCircles(), [this](const PlayerCircleEntry& entry) { return entry.owner == this; });
}

std::vector<CirclePlayer> playersOf(PlayerCircle circle) {
    const auto found = std::ranges::find(playerCircles(), circle, &PlayerCircleEntry::circle);
    return found == playerCircles().end() ? std::vector<CirclePlayer>{} : found->lister();
}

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
