// The smash-egg event 101700: a twist of the egg machine takes an egg ticket, or else yuanbao, and gives one prize
// drawn by the weights below; ten twists give ten. The twists add up over the event, and each milestone of twists is
// paid once when claimed (P30820).
#include <algorithm>

#include "devserver/bag/BagFeature.h"
#include "devserver/features/operated/DrawKinds.h"
#include "devserver/features/operated/KindRecords.h"
#include "devserver/features/operated/OperatedKinds.h"
#include "devserver/game/Session.h"

namespace devserver {
namespace {

constexpr int kTurnEggKindType = 1017;
constexpr uint32_t kTurnEggKindEvent = 101700;
constexpr uint32_t kTicket = 4000605;
constexpr uint32_t kYuanbao = 1;

// Milestones compare against the running total and do not spend it: 60 twists open the rewards at
// 10, 30 and 60 alike. The claimed list holds milestone ids, not numbers of twists.
struct EggRecord {
    static constexpr std::string_view kKey = "turnEgg";

    uint32_t twists = 0;
    std::vector<uint32_t> claimed;
    FIELDS(twists, claimed)
};

struct Prize {
    proto::ActItem item;
    int weight = 0;  ///< Out of the sum of all weights.
};

/// As many as the window's strip shows whole.
const std::vector<Prize>& prizes() {
    // The weights add up to 92, so the first prize comes in 2 of 92 draws, about 2.2%, and a prize
    // of weight 16 in about 17.4%. Changing one weight shifts the chances of all the others.
    static const std::vector<Prize> all{
        {{.base_id = 4110101, .quantity = 1}, 2},  {{.base_id = 4000011, .quantity = 2}, 6},
        {{.base_id = 4000008, .quantity = 1}, 8},  {{.base_id = 3010003, .quantity = 5}, 14},
        {{.base_id = 4000101, .quantity = 1}, 10}, {{.base_id = 3010001, .quantity = 5}, 16},
        {{.base_id = 4020201, .quantity = 1}, 6},  {{.base_id = 4000002, .quantity = 2}, 16},
        {{.base_id = 26, .quantity = 30}, 14},
    };
    return all;
}

const proto::U30858& eggConfig() {
    static const proto::U30858 config = [] {
        proto::U30858 made{
            .act_id = kTurnEggKindEvent,
            .gain =
                {{.id = 1, .num = 10, .gain = {{.base_id = 3010003, .quantity = 10}}},
                 {.id = 2, .num = 30, .gain = {{.base_id = 4000011, .quantity = 3}, {.base_id = 2, .quantity = 100}}},
                 {.id = 3,
                  .num = 60,
                  .gain = {{.base_id = 4000008, .quantity = 2},
                           {.base_id = 3010001, .quantity = 10},
                           {.base_id = 26, .quantity = 100}}},
                 {.id = 4,
                  .num = 100,
                  .gain = {{.base_id = 4110101, .quantity = 1},
                           {.base_id = 4020201, .quantity = 2},
                           {.base_id = 4000101, .quantity = 2},
                           {.base_id = 2, .quantity = 300}}},
                 {.id = 5, .num = 200, .gain = {{.base_id = 4110101, .quantity = 2}, {.base_id = 26, .quantity = 300}}},
                 {.id = 6,
                  .num = 300,
                  .gain = {{.base_id = 4110101, .quantity = 3}, {.base_id = 4000011, .quantity = 10}}}},
            .one_item = {{.base_id = kTicket, .quantity = 1}},
            .ten_item = {{.base_id = kTicket, .quantity = 10}},
            .one_loss = {{.base_id = kYuanbao, .quantity = 20}},
            .ten_loss = {{.base_id = kYuanbao, .quantity = 180}},
        };
        // The prizes shown are copied from the table that is drawn from, in the same order, so the
        // window and the draw cannot drift apart.
        for (const Prize& prize : prizes()) made.show_gain.push_back(prize.item);
        return made;
    }();
    return config;
}

// Starts from the shared record, then replaces its progress and its claims with those of
// EggRecord, where this kind keeps both.
proto::U30804 turnEggDataOf(GameServer& server, Session& player, uint32_t actId) {
    proto::U30804 data = kindRecordOf(server, player, actId);
    const EggRecord& record = player.state<EggRecord>();
    data.list = {{.type = 1, .value = record.twists}};
    data.his.clear();
    for (const uint32_t id : record.claimed) data.his.push_back({.lib = id});
    return data;
}

const proto::ActItem& rollPrize() {
    // Built in the order of prizes(), since the index drawn from the weights is used to pick the
    // prize there.
    static const std::vector<int> weights = [] {
        std::vector<int> all;
        for (const Prize& prize : prizes()) all.push_back(prize.weight);
        return all;
    }();
    return prizes()[rollByWeight(weights)].item;
}

void twist(GameServer& server, Session& player, const proto::P30818& ask) {
    const bool once = ask.type == proto::P30818::kOnce;
    // A request that is neither for one twist nor for ten is dropped without an answer.
    if (!once && ask.type != proto::P30818::kTen) return;
    const proto::U30858& config = eggConfig();
    const config::Losses ticket = gainsOf(once ? config.one_item : config.ten_item);
    const config::Losses yuanbao = gainsOf(once ? config.one_loss : config.ten_loss);
    proto::U30819 result{.act_id = ask.act_id};
    // The prizes are drawn before anything is paid, because whether they fit in the bag depends on
    // what was drawn. Ten twists are ten separate draws, so a prize may come up more than once.
    for (int i = 0; i < (once ? 1 : 10); ++i) result.gain.push_back(rollPrize());
    const config::Gains gains = gainsOf(result.gain);
    BagFeature& bag = server.feature<BagFeature>();
    // Tickets pay for the whole request or for none of it. With 7 tickets, ten twists cost 180
    // yuanbao and the tickets stay.
    const bool byTicket = bag.has(player, ticket);
    // The tickets about to be spent are passed along with the prizes, so that the check can take
    // their leaving into account. Yuanbao is not passed.
    if (!BagFeature::hasRoom(player, gains, byTicket ? ticket : config::Losses{}))
        return player.notify(BagFeature::kNoRoom);
    // Payment comes after the room check and before the gift, so a full bag costs nothing and an
    // unpaid twist gives nothing. The refusal speaks of yuanbao because tickets are chosen only
    // when the bag was found to hold enough.
    if (!bag.take(player, byTicket ? ticket : yuanbao)) return player.notify("元宝不足");
    bag.give(player, gains);
    // Must come before the data is sent below, which reports this total.
    player.state<EggRecord>().twists += once ? 1 : 10;
    player.send(result);
    player.send(turnEggDataOf(server, player, ask.act_id));
}

void turnEggKindClaim(GameServer& server, Session& player, const proto::P30820& ask) {
    const auto& milestones = eggConfig().gain;
    const auto milestone = std::ranges::find(milestones, ask.id, &proto::U30858::Milestone::id);
    if (milestone == milestones.end()) return player.notify("没有这个奖励");
    EggRecord& record = player.state<EggRecord>();
    if (std::ranges::find(record.claimed, ask.id) != record.claimed.end()) return player.notify("奖励已领取");
    // The milestone at 30 is refused at 29 twists and granted from 30 on.
    if (record.twists < milestone->num) return player.notify("扭蛋次数不足");
    const config::Gains gains = gainsOf(milestone->gain);
    if (!BagFeature::hasRoom(player, gains)) return player.notify(BagFeature::kNoRoom);
    server.feature<BagFeature>().give(player, gains);
    // Recorded only once the reward has been given: a claim refused above, for want of room too,
    // leaves the milestone open.
    record.claimed.push_back(ask.id);
    player.send(proto::U30821{.act_id = ask.act_id, .id = ask.id});
}

// Milestones are claimed through their own request and not by reward row, so this kind registers
// claimMilestone and no claim. The window's configuration is the same for all players; what
// differs between them travels in the data.
const OperatedKindRegistration kTurnEgg({
    .type = kTurnEggKindType,
    .events = {{.act_id = kTurnEggKindEvent, .group = 8, .name = "幸运扭蛋", .res_id = "9"}},
    .describe = [](GameServer&, Session& player, uint32_t) { player.send(eggConfig()); },
    .data = [](GameServer& server, Session& player,
               uint32_t actId) { return std::optional(turnEggDataOf(server, player, actId)); },
    .draw = twist,
    .claimMilestone = turnEggKindClaim,
});

}  // namespace
}  // namespace devserver
