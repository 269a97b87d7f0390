// The cross-server consumption ranking 101600: the roles are ranked by the gold that they spend during the event, on
// board 14 of the rank lists, and the board closes a day before the event ends. The other servers' spenders are made
// up; the role stands among them with what it has spent.
#include <algorithm>

#include "data/cfg/RoleChangeData.h"
#include "devserver/features/MadeUpPlayers.h"
#include "devserver/features/RankBoards.h"
#include "devserver/features/operated/ChargeKinds.h"
#include "devserver/features/operated/KindRecords.h"
#include "devserver/features/operated/OperatedKinds.h"
#include "devserver/game/GameServer.h"
#include "devserver/game/Session.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

constexpr uint32_t kCrossCost = 101600;
constexpr int kBoard = 14;
constexpr uint16_t kClosesDaysBeforeEnd = 1;
/// The attributes of a board entry's extras that carry the portrait and the sex.
constexpr uint32_t kPortrait = 92;
constexpr uint32_t kSex = 46;
constexpr uint32_t kSpenders = 30;

proto::U30859 rewards() {
    return {.act_id = kCrossCost,
            .reword = {{.sr = 1, .er = 1, .gain = {{4110102, 1, 5}, {1, 1, 5000}, {4110101, 1, 20}, {3400002, 1, 10}}},
                       {.sr = 2, .er = 3, .gain = {{1, 1, 3000}, {4110101, 1, 10}, {3400002, 1, 5}}},
                       {.sr = 4, .er = 10, .gain = {{1, 1, 1500}, {4110101, 1, 5}}},
                       {.sr = 11, .er = 30, .gain = {{1, 1, 500}, {4000001, 1, 10}}}},
            .showday = kClosesDaysBeforeEnd};
}

/// The own spending is the data's first entry.
std::optional<proto::U30804> dataOf(GameServer& server, Session& player, uint32_t actId) {
    proto::U30804 data = kindRecordOf(server, player, actId);
    data.list.push_back({.value = proto::fit(spentDuring(server, player, actId))});
    return data;
}

std::vector<proto::RankPlat> extrasOf(int64_t portrait, uint8_t sex) {
    return {{.plat_type = kPortrait, .plat_value = proto::fit(portrait)}, {.plat_type = kSex, .plat_value = sex}};
}

/// One of the table's portraits of its own for each made-up spender.
int64_t portraitOf(Int64 rid) {
    const auto& portraits = config::RoleChangeData.role_head_list;
    if (portraits.empty()) return 0;
    return std::next(portraits.begin(), madeUpSpread(rid, kPortrait, static_cast<uint32_t>(portraits.size())))->first;
}

std::vector<proto::RankRecord> board(const GameServer& server, const Session& player) {
    std::vector<proto::RankRecord> entries;
    const uint32_t srvId = player.role().srvId;
    for (uint32_t index = 0; index < kSpenders; ++index) {
        const MadeUpPlayer spender = boardFiller(srvId, index);
        entries.push_back({.rid = spender.rid,
                           .name = spender.name,
                           .val1 = 200 + madeUpSpread(spender.rid, kBoard, 9800),
                           .plat_list = extrasOf(portraitOf(spender.rid), spender.sex)});
    }
    // The board asks nothing of the role's session but what it has spent; the counters live in its state.
    auto& self = const_cast<Session&>(player);
    const int64_t spent = spentDuring(const_cast<GameServer&>(server), self, kCrossCost);
    if (spent > 0) {
        entries.push_back(
            {.rid = player.role().id,
             .name = player.role().name,
             .val1 = proto::fit(spent),
             .plat_list = extrasOf(server.feature<RoleFeature>().get(player, "icon"), player.role().sex)});
    }
    return entries;
}

const RankBoardRegistration kBoardSource(kBoard, board);

const OperatedKindRegistration kCrossCostKind({
    .type = 1016,
    .events = {{.act_id = kCrossCost, .group = 5, .name = "跨服消费排行", .res_id = "xiaofei", .lang = 3601}},
    .describe = [](GameServer&, Session& player, uint32_t) { player.send(rewards()); },
    .data = dataOf,
    .countsSpending = true,
});

}  // namespace
}  // namespace devserver
