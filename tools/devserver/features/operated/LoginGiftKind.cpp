// The login gift 100100: a reward for logging in while it runs, and one for recharging at least 60 gold on one of its
// days. Its data has one entry for each of its days so far, of the gold recharged on that day.
#include <algorithm>

#include "devserver/bag/BagFeature.h"
#include "devserver/features/operated/KindRecords.h"
#include "devserver/features/operated/OperatedKinds.h"

namespace devserver {
namespace {

constexpr uint32_t kLoginGift = 100100;
// A row's id is the event's id times 10000 plus the row's number: 1001000001 and 1001000002 here,
// which still fit in 32 unsigned bits.
constexpr uint32_t kLoginLib = kLoginGift * 10000 + 1;
constexpr uint32_t kChargeLib = kLoginGift * 10000 + 2;
constexpr int64_t kChargeNeeded = 60;

// The rows are built on the first call and then kept, so a claim can hold a reference and an
// iterator into them, and pays from the same rows that the client was sent.
const proto::U30851& loginGiftKindDescription() {
    static const proto::U30851 rows{
        .act_id = kLoginGift,
        .libs = {{.lib_id = kLoginLib,
                  .type = "0",
                  .value = "0",
                  .gain = {{.base_id = 2, .quantity = 200}, {.base_id = 4000001, .quantity = 5}}},
                 {.lib_id = kChargeLib,
                  .type = "1",
                  .value = fmt::format("{}", kChargeNeeded),
                  .gain = {{.base_id = 4110101, .quantity = 5},
                           {.base_id = 4000306, .quantity = 1},
                           {.base_id = 4000002, .quantity = 5},
                           {.base_id = 3000002, .quantity = 10}}}},
    };
    return rows;
}

proto::U30804 loginGiftKindDataOf(GameServer& server, Session& player) {
    proto::U30804 data = kindRecordOf(server, player, kLoginGift);
    // An entry's position gives its day, from day 1 to today, so a day must keep its entry even at
    // 0 gold. An unscheduled event adds none.
    for (const int64_t gold : rechargeByEventDay(server, player, kLoginGift))
        data.list.push_back({.value = proto::fit(gold)});
    return data;
}

bool loginGiftKindClaim(GameServer& server, Session& player, uint32_t actId, uint32_t lib) {
    const auto& libs = loginGiftKindDescription().libs;
    const auto row = std::ranges::find(libs, lib, &proto::ActRow::lib_id);
    if (row == libs.end()) return player.notify("没有这个奖励"), false;
    if (std::ranges::count(OpenActivityFeature::claimedOf(player, actId, false, 0), lib) > 0)
        return player.notify("该奖励已领取"), false;
    const std::vector<int64_t> recharged = rechargeByEventDay(server, player, kLoginGift);
    // One day alone must reach 60: 30 on each of two days is refused, 20 and then 60 passes. The
    // login row skips this test.
    if (lib == kChargeLib && std::ranges::none_of(recharged, [](int64_t gold) { return gold >= kChargeNeeded; }))
        return player.notify("充值未达到要求"), false;
    const config::Gains gains = gainsOf(row->gain);
    // Room is checked before giving, so a full bag refuses the claim with nothing paid out.
    if (!BagFeature::hasRoom(player, gains)) return player.notify(BagFeature::kNoRoom), false;
    server.feature<BagFeature>().give(player, gains);
    return true;
}

// The type must equal the event's id divided by 100 (100100 / 100 = 1001), since lookups find the
// kind that way.
const OperatedKindRegistration kLoginGiftKind({
    .type = 1001,
    .events = {{.act_id = kLoginGift, .group = 1, .name = "登陆有礼", .res_id = "3", .lang = 3601}},
    .describe = [](GameServer&, Session& player, uint32_t) { player.send(loginGiftKindDescription()); },
    .data = [](GameServer& server, Session& player,
               uint32_t) { return std::optional(loginGiftKindDataOf(server, player)); },
    .claim = loginGiftKindClaim,
});

}  // namespace
}  // namespace devserver
