// What the player can do with another player from any screen that shows one (a friend's row, a name in a list, a
// plate in the scene), answered by the feature that does it, from its own source file:
//
//     const PlayerActionRegistration kInviteToTeam(PlayerAction::InviteToTeam, [](Int64 rid) { ... });
//
// A registration counts for as long as it lives.
#pragma once

#include <string>
#include <vector>

#include "data/fields/Int64.h"

namespace game {

enum class PlayerAction {
    /// Makes a team first when the player has none, then invites the role into it.
    InviteToTeam,
    InviteToGuild,
    /// Opens the window that sends the role flowers.
    SendFlowers,
};
inline constexpr PlayerAction kLastPlayerAction = PlayerAction::SendFlowers;

struct PlayerActionRegistration {
    using Handler = void (*)(Int64 rid);

    PlayerActionRegistration(PlayerAction action, Handler handler);
    ~PlayerActionRegistration();
    PlayerActionRegistration(const PlayerActionRegistration&) = delete;
    PlayerActionRegistration& operator=(const PlayerActionRegistration&) = delete;
};

/// Does the action with the role; throws when no feature answers it, which is a fault of the build.
void doPlayerAction(PlayerAction action, Int64 rid);
/// An action that no feature answers, or that two answer: one line for each. Empty when every registration is sound.
std::vector<std::string> playerActionFaults();

}  // namespace game
