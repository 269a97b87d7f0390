/*
 * Computes made-up players from a server id and a number instead of storing them, so the same
 * input gives the same player on each call. The social features' players take numbers from 1, and
 * the board fillers take theirs from 100. A filler's id can therefore be turned back into its
 * index and the filler built anew. Traits that must agree wherever they are shown, such as line
 * steps, are derived from the id alone.
 */
#include "devserver/features/MadeUpPlayers.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "data/cfg/RoleChangeData.h"
#include "devserver/game/GameServer.h"
#include "devserver/store/RoleIds.h"

namespace devserver {
namespace {

// No more than there are names in `kNames`, so no name comes up twice in one list.
constexpr size_t kMostPlayers = 10;
constexpr std::array kNames{"白露", "青岚", "问心", "墨染", "流萤", "孤城", "清欢", "扶摇", "星河", "归雁"};
constexpr uint32_t kStrangerName = 0;
constexpr uint32_t kFirstFillerNumber = 100;
// Also the range of the random part, so a filler of level 30 has a power from 4110 to 4246 and one
// of a higher level always has more.
constexpr uint32_t kFillerPowerPerLevel = 137;
constexpr int kPowerPurpose = 2;
constexpr int kLines = 7;
constexpr int kFirstLinePurpose = 3;  ///< Line n's is n + 2, as the boards number them.
constexpr std::array kFamilyNames{"林", "苏", "顾", "沈", "陆", "萧", "叶", "温", "江"};
// Nine family names and five given names make 45 pairs, one for each of the `kBoardFillers`.
constexpr std::array kGivenNames{"长风", "听雪", "南星", "问渠", "照影"};

/// The portrait of the player numbered `number`: the rows of the portrait list in turn, so that players numbered
/// next to each other, such as those who fill one team, never look alike.
uint16_t portraitOf(uint32_t number) {
    const auto& portraits = config::RoleChangeData.role_head_list;
    // Without this, the remainder below would divide by zero.
    if (portraits.empty()) return 0;
    auto row = portraits.begin();
    std::advance(row, number % portraits.size());
    return static_cast<uint16_t>(row->first);
}

}  // namespace

std::vector<MadeUpPlayer> madeUpPlayers(const GameServer& server, uint32_t srvId) {
    const size_t count = std::min(server.options().bots, kMostPlayers);
    std::vector<MadeUpPlayer> players;
    for (uint32_t number = 1; number <= count; ++number) {
        // With four players, 1 to 3 are at home and 4 is the stranger; a single player stays at
        // home.
        const bool isStranger = number == count && count > 1;
        const uint32_t home = isStranger ? srvId + 1 : srvId;
        players.push_back({.rid = madeUpRoleIdOf(home, number),
                           .name = isStranger ? std::string("远客") + kNames[kStrangerName]
                                              : std::string(kNames[(number - 1) % kNames.size()]),
                           .lev = static_cast<uint16_t>(20 + number * 13 % 60),
                           .sex = static_cast<uint8_t>(number % 2),
                           .icon = portraitOf(number),
                           .fc = 12000 + number * 3700,
                           .online = number % 5 != 0});
    }
    return players;
}

// The result points into `players`, so it lasts only as long as that vector is left unchanged.
const MadeUpPlayer* findMadeUpPlayer(const std::vector<MadeUpPlayer>& players, Int64 rid) {
    const auto found = std::ranges::find(players, rid, &MadeUpPlayer::rid);
    return found == players.end() ? nullptr : &*found;
}

// Index 10 gets number 110, the name 苏听雪 (family name 10 % 9 = 1, given name 10 / 9 = 1) and level
// 30 + 70 % 70 = 30.
MadeUpPlayer boardFiller(uint32_t srvId, uint32_t index) {
    const Int64 rid = madeUpRoleIdOf(srvId, kFirstFillerNumber + index);
    const auto level = static_cast<uint16_t>(30 + index * 7 % 70);
    return {.rid = rid,
            .name = std::string(kFamilyNames[index % kFamilyNames.size()]) +
                    kGivenNames[index / kFamilyNames.size() % kGivenNames.size()],
            .lev = level,
            .sex = static_cast<uint8_t>(index % 2),
            .icon = portraitOf(kFirstFillerNumber + index),
            .fc = level * kFillerPowerPerLevel + madeUpSpread(rid, kPowerPurpose, kFillerPowerPerLevel)};
}

std::optional<MadeUpPlayer> findBoardFiller(uint32_t srvId, Int64 rid) {
    // Builds the id again from its low half and compares the whole, so an id of another server
    // does not match.
    if (rid != madeUpRoleIdOf(srvId, rid.low)) return std::nullopt;
    // The lower bound also keeps the subtraction below from wrapping around.
    if (rid.low < kFirstFillerNumber || rid.low >= kFirstFillerNumber + kBoardFillers) return std::nullopt;
    return boardFiller(srvId, rid.low - kFirstFillerNumber);
}

// `range` must not be zero. The unsigned arithmetic may wrap, which is well defined and gives the
// same result each time.
uint32_t madeUpSpread(Int64 rid, int purpose, uint32_t range) {
    return (rid.low * 2654435761u + static_cast<uint32_t>(purpose) * 40503u) % range;
}

int madeUpOpenLines(Int64 rid) {
    // A low half of 13 gives 1 + 13 % 7 = 7, the most there can be.
    return 1 + static_cast<int>(rid.low % kLines);
}

int madeUpLineStep(Int64 rid, int line) {
    return 1 + static_cast<int>(madeUpSpread(rid, kFirstLinePurpose + line - 1, kMadeUpLineSteps));
}

}  // namespace devserver
