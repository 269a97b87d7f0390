// The lovers' counter 102000: goods for gold, each bought for oneself or for one's partner within its own limit. Its
// data lists each row with the times it was bought. This server runs no marriage, so no role has a partner and every
// purchase for one is refused.
#include <algorithm>

#include "devserver/bag/BagFeature.h"
#include "devserver/features/operated/KindRecords.h"
#include "devserver/features/operated/OperatedKinds.h"

namespace devserver {
namespace {

constexpr uint32_t kLover = 102000;
constexpr uint32_t kFirstLib = kLover * 10000 + 1;
constexpr int kGold = 1;

struct Goods {
    uint32_t base_id = 0;
    uint32_t price = 0;
    int64_t ownLimit = 0;
    int64_t partnerLimit = 0;  ///< 0: not sold for a partner.
};

const std::vector<Goods>& goods() {
    static const std::vector<Goods> all{
        {4000306, 52, 2, 1}, {4000302, 99, 1, 1}, {4110101, 188, 3, 2}, {4110201, 188, 3, 2}, {4000311, 20, 5, 0},
    };
    return all;
}

/// Goods n (from 1) sells to oneself at its row 2n - 1 and to the partner at row 2n.
proto::U30851 loverDescription() {
    proto::U30851 rows{.act_id = kLover};
    uint32_t lib = kFirstLib;
    int n = 0;
    for (const Goods& one : goods()) {
        ++n;
        for (const int target : {0, 1}) {
            rows.libs.push_back(
                {.lib_id = lib++,
                 .type = fmt::format("{}", n),
                 .value = fmt::format("{{{},{}}}", target, target == 0 ? one.ownLimit : one.partnerLimit),
                 .loss = {{.base_id = kGold, .quantity = one.price}},
                 .gain = {{.base_id = one.base_id, .quantity = 1}}});
        }
    }
    return rows;
}

proto::U30804 loverDataOf(GameServer& server, Session& player) {
    proto::U30804 data = kindRecordOf(server, player, kLover);
    for (const proto::ActLib& bought : std::exchange(data.his, {})) {
        const auto entry = std::ranges::find(data.list, bought.lib, &proto::ActProgress::type);
        if (entry == data.list.end()) {
            data.list.push_back({.type = bought.lib, .value = 1});
        } else {
            ++entry->value;
        }
    }
    return data;
}

bool loverClaim(GameServer& server, Session& player, uint32_t, uint32_t lib) {
    if (lib < kFirstLib || (lib - kFirstLib) / 2 >= goods().size()) return player.notify("没有这件商品"), false;
    const Goods& one = goods()[(lib - kFirstLib) / 2];
    const bool forPartner = (lib - kFirstLib) % 2 == 1;
    const int64_t limit = forPartner ? one.partnerLimit : one.ownLimit;
    if (limit == 0) return player.notify("该商品暂不出售"), false;
    if (forPartner) return player.notify("你还没有伴侣"), false;
    const std::vector<uint32_t> bought = OpenActivityFeature::claimedOf(player, kLover, false, 0);
    if (std::ranges::count(bought, lib) >= limit) return player.notify("购买次数已用完"), false;
    BagFeature& bag = server.feature<BagFeature>();
    const config::Losses price{{.base_id = kGold, .num = one.price}};
    const config::Gains gains{{.base_id = static_cast<int>(one.base_id), .num = 1}};
    if (!BagFeature::hasRoom(player, gains, price)) return player.notify(BagFeature::kNoRoom), false;
    if (!bag.take(player, price)) return player.notify("元宝不足"), false;
    bag.give(player, gains);
    return true;
}

const OperatedKindRegistration kLoverKind({
    .type = 1020,
    .events = {{.act_id = kLover, .group = 3, .name = "情缘特惠", .res_id = "7", .lang = 3601}},
    .describe = [](GameServer&, Session& player, uint32_t) { player.send(loverDescription()); },
    .data = [](GameServer& server, Session& player, uint32_t) { return std::optional(loverDataOf(server, player)); },
    .claim = loverClaim,
});

}  // namespace
}  // namespace devserver
