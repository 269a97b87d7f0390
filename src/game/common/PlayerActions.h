// What the player can do with another player from any screen that shows one (a friend's row, a name in a list, a
// plate in the scene), answered by the feature that does it, from its own source file:
//
//     const PlayerActionRegistration kInviteToTeam(PlayerAction::InviteToTeam, [](Int64 rid) { ... });
//
// The players of a circle that a screen offers to pick from (whom to invite, say) come the same way:
//
//     const PlayerCircleRegistration kOnlineGuildMates(PlayerCircle::OnlineGuildMates, [] { ... });
//
// A registration counts for as long as it lives.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/fields/Int64.h"
#include "sys/Registry.h"

namespace game {

enum class PlayerAction {
    /// Makes a team first when the player has none, then invites the role into it.
    InviteToTeam,
    InviteToGuild,
    /// Opens the window that sends the role flowers.
    SendFlowers,
};
inline constexpr PlayerAction kLastPlayerAction = PlayerAction::SendFlowers;

struct PlayerActionEntry {
    PlayerAction key;
    void (*handler)(Int64 rid);
};

struct PlayerActionRegistration : sys::Registration<PlayerActionEntry> {
    using Handler = void (*)(Int64 rid);

    PlayerActionRegistration(PlayerAction action, Handler handler) : Registration(action, handler) {}
};

/// Someone of a circle of players, as a list row shows them.
struct CirclePlayer {
    Int64 rid;
    std::string name;
    int lev = 0;
    int64_t fc = 0;
};

enum class PlayerCircle {
    /// The guild's members online, the player left out.
    OnlineGuildMates,
};

struct PlayerCircleEntry {
    PlayerCircle key;
    std::vector<CirclePlayer> (*lister)();
};

struct PlayerCircleRegistration : sys::Registration<PlayerCircleEntry> {
    using Lister = std::vector<CirclePlayer> (*)();

    PlayerCircleRegistration(PlayerCircle circle, Lister lister) : Registration(circle, lister) {}
};

/// The circle's players now; none when no feature lists the circle.
std::vector<CirclePlayer> playersOf(PlayerCircle circle);

/// Does the action with the role; throws when no feature answers it, which is a fault of the build.
void doPlayerAction(PlayerAction action, Int64 rid);
/// An action that no feature answers, or that two answer: one line for each. Empty when every registration is sound.
std::vector<std::string> playerActionFaults();

}  // namespace game
