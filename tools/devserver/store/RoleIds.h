// How the development server lays out role ids: the client reads a role's server from bits of the id's high half,
// and the players that exist only on this server carry a mark in the bits below it that real roles leave at 0.
#pragma once

#include <cstdint>

#include "data/fields/Int64.h"

namespace devserver {

constexpr uint32_t kServerIdShift = 6;
constexpr uint32_t kServerIdMask = 0x1FFFFFF;
constexpr uint32_t kMadeUpMark = 1;
/// The wandering players carry a mark of their own, so that their ids never meet a made-up player's of their server.
constexpr uint32_t kWandererMark = 2;

/// The server that the wandering players come from. Every listed server leads to the one world, so each counts this
/// one as merged with it, and its players as its own.
constexpr uint32_t kWanderersServerId = 10001;

constexpr Int64 roleIdOf(uint32_t srvId, uint32_t serial) {
    return {.high = srvId << kServerIdShift, .low = serial};
}
constexpr Int64 madeUpRoleIdOf(uint32_t srvId, uint32_t number) {
    return {.high = srvId << kServerIdShift | kMadeUpMark, .low = number};
}
constexpr Int64 wandererRoleIdOf(uint32_t number) {
    return {.high = kWanderersServerId << kServerIdShift | kWandererMark, .low = number};
}
/// A wandering player is a session whose client is played on this server, and so reads nothing it is sent: the
/// feature that a request to one comes to answers for it at once, as a willing player would, once the request has
/// passed the checks that any other meets.
constexpr bool isWanderer(Int64 rid) {
    return (rid.high & ((1u << kServerIdShift) - 1)) == kWandererMark;
}
constexpr uint32_t serverOf(Int64 rid) {
    return rid.high >> kServerIdShift & kServerIdMask;
}

}  // namespace devserver
