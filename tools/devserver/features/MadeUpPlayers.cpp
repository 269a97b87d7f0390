#include "devserver/features/MadeUpPlayers.h"

#include <algorithm>
#include <array>

#include "devserver/game/GameServer.h"
#include "devserver/store/RoleIds.h"

namespace devserver {
namespace {

constexpr size_t kMostPlayers = 10;
constexpr std::array kNames{"白露", "青岚", "问心", "墨染", "流萤", "孤城", "清欢", "扶摇", "星河", "归雁"};
constexpr uint32_t kStrangerName = 0;

}  // namespace

std::vector<MadeUpPlayer> madeUpPlayers(const GameServer& server, uint32_t srvId) {
    const size_t count = std::min(server.options().bots, kMostPlayers);
    std::vector<MadeUpPlayer> players;
    for (uint32_t number = 1; number <= count; ++number) {
        const bool isStranger = number == count && count > 1;
        const uint32_t home = isStranger ? srvId + 1 : srvId;
        players.push_back({.rid = madeUpRoleIdOf(home, number),
                           .name = isStranger ? std::string("远客") + kNames[kStrangerName]
                                              : std::string(kNames[(number - 1) % kNames.size()]),
                           .lev = static_cast<uint16_t>(20 + number * 13 % 60),
                           .sex = static_cast<uint8_t>(number % 2),
                           .fc = 12000 + number * 3700,
                           .online = number % 5 != 0});
    }
    return players;
}

const MadeUpPlayer* findMadeUpPlayer(const std::vector<MadeUpPlayer>& players, Int64 rid) {
    const auto found = std::ranges::find(players, rid, &MadeUpPlayer::rid);
    return found == players.end() ? nullptr : &*found;
}

}  // namespace devserver
