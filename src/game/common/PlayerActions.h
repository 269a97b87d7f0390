// What the player can do with another player from any screen that shows one (a friend's row, a name in a list, a
// plate in the scene), answered by the feature that does it, from its own source file:
//
//     const PlayerActionRegistration kInviteToTeam(PlayerAction::InviteToTeam, [](Int64 rid) { ... });
//
// An action that may be done already (the player is a friend, say) says so, and the screen greys its button out:
//
//     const PlayerActionRegistration kBefriend(PlayerAction::Befriend, [](Int64 rid) { ... }, [](Int64 rid) { ... });
//
// The players of a circle that a screen offers to pick from (whom to invite, say) come the same way:
//
//     const PlayerCircleRegistration kOnlineGuildMates(PlayerCircle::OnlineGuildMates, [] { ... });
//
// A registration counts for as long as it lives.
#pragma once

#include <cstdint>
#include <source_location>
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
    /// Asks the role to become a friend; done while it is one.
    Befriend,
    Blacklist,
    /// Opens the role's details.
    ShowDetails,
    /// Opens a private conversation with a role of the scene.
    ChatWith,
    /// Asks a role of the scene onto the player's mount.
    ShareMount,
    /// Sits down to cultivate with a role of the scene that sits.
    Cultivate,
};
inline constexpr PlayerAction kLastPlayerAction = PlayerAction::Cultivate;

struct PlayerActionEntry {
    PlayerAction key;
    void (*handler)(Int64 rid);
    bool (*isDone)(Int64 rid) = nullptr;
};

struct PlayerActionRegistration : sys::Registration<PlayerActionEntry> {
    using Handler = void (*)(Int64 rid);
    using IsDone = bool (*)(Int64 rid);

    PlayerActionRegistration(PlayerAction action, Handler handler, IsDone isDone = nullptr)
        : Registration(action, handler, isDone) {}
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

    PlayerCircleRegistration(PlayerCircle circle, Lister lister,
                             std::source_location where = std::source_location::current())
        : Registration(where, circle, lister) {}
};

/// The circle's players now; none when no feature lists the circle.
std::vector<CirclePlayer> playersOf(PlayerCircle circle);

/// Does the action with the role; throws when no feature answers it, which is a fault of the build.
void doPlayerAction(PlayerAction action, Int64 rid);
/// Whether the action is done for the role already; false for an action that cannot be.
bool isPlayerActionDone(PlayerAction action, Int64 rid);
/// An action that no feature answers, or that two answer: one line for each. Empty when every registration is sound.
std::vector<std::string> playerActionFaults();

}  // namespace game
