// The points event 100800: tasks earn points, and each tier of points is paid once when claimed (P30820). A task counts
// its kind of play where the play happens, while the event runs; this server has no guild quiz, whose task stays
// undone. A game master may add points.
#include <algorithm>

#include "devserver/bag/BagFeature.h"
#include "devserver/features/OpenActivityFeature.h"
#include "devserver/features/operated/KindRecords.h"
#include "devserver/features/operated/OperatedKinds.h"
#include "devserver/game/GameFeature.h"

namespace devserver {
namespace {

// Turns counted play into points and pays tiers out of them. The points from tasks are never
// stored: they are recomputed from the event's progress counters whenever they are needed, and
// only the points added by command and the claimed tiers live in the player's record. The data
// callback, the command and the claim all go through the same calculation. The claim handler also
// serves other events, passing their requests on to the kind that keeps its own milestones.
constexpr uint32_t kPointsEvent = 100800;
constexpr uint32_t kPointsEntry = 0;  ///< The data's entry of this type holds the points.

struct PointsRecord {
    static constexpr std::string_view kKey = "operatedPoints";

    // Only what the command added; the total comes from pointsOf.
    uint32_t points = 0;
    // The ids of the tiers already paid, not their point thresholds.
    std::vector<uint32_t> claimed;
    FIELDS(points, claimed)
};

// Tiers and tasks in the form in which the client receives them. A task's type is the key under
// which its play is counted, while its id names its entry in the data, so no task may have the id
// 0, which is taken by the points. All the tasks done in full come to 1010 points.
const proto::U30854& pointsConfig() {
    static const proto::U30854 config{
        .act_id = kPointsEvent,
        .gain_list = {{.id = 1, .jifen = 100, .gain = {{.base_id = 3010003, .quantity = 5}}},
                      {.id = 2,
                       .jifen = 300,
                       .gain = {{.base_id = 4000011, .quantity = 2}, {.base_id = 4000001, .quantity = 5}}},
                      {.id = 3,
                       .jifen = 600,
                       .gain = {{.base_id = 4110101, .quantity = 1}, {.base_id = 3010002, .quantity = 10}}},
                      {.id = 4,
                       .jifen = 1000,
                       .gain = {{.base_id = 4000304, .quantity = 1},
                                {.base_id = 4110101, .quantity = 2},
                                {.base_id = 3010003, .quantity = 10},
                                {.base_id = 4000011, .quantity = 3}}},
                      {.id = 5,
                       .jifen = 1600,
                       .gain = {{.base_id = 5000002, .quantity = 1}, {.base_id = 4110101, .quantity = 3}}}},
        .act_list = {{.id = 11, .type = 1, .count = 5, .jifen = 20, .icon = "integral_task_1"},
                     {.id = 12, .type = 3, .count = 3, .jifen = 50, .icon = "integral_task_3"},
                     {.id = 13, .type = 6, .count = 1, .jifen = 200, .icon = "integral_task_6"},
                     {.id = 14, .type = 9, .count = 3, .jifen = 40, .icon = "integral_task_9"},
                     {.id = 15, .type = 11, .count = 10, .jifen = 10, .icon = "integral_task_11"},
                     {.id = 16, .type = 13, .count = 5, .jifen = 30, .icon = "integral_task_13"},
                     {.id = 17, .type = 8, .count = 3, .jifen = 30, .icon = "integral_task_8"},
                     {.id = 18, .type = 15, .count = 1, .jifen = 100, .icon = "integral_task_15"}},
    };
    return config;
}

/// The task's completions that count, up to its count: the play of its kind during the event.
uint32_t doneOf(Session& player, const proto::U30854::Task& task) {
    // The counts are nested, first by event and then by kind of play. Looking them up with find
    // leaves the counters untouched, and a missing level simply means that nothing has been played
    // yet.
    const auto& counted = OpenActivityFeature::countersOf(player).progress;
    const auto ofEvent = counted.find(static_cast<int>(kPointsEvent));
    if (ofEvent == counted.end()) return 0;
    const auto played = ofEvent->second.find(static_cast<int>(task.type));
    // Play beyond the task's count earns nothing: 7 plays of a task that counts 5 give 5. The cap
    // is applied in 64 bits, before the value is narrowed.
    return played == ofEvent->second.end() ? 0 : static_cast<uint32_t>(std::min<int64_t>(task.count, played->second));
}

/// The points: each completion's, and what a game master added.
uint32_t pointsOf(Session& player) {
    // Starts from the added points and puts each task's share on top: 100 added and three
    // completions at 50 points make 250. As the sum is taken afresh each time, a change to a
    // task's points also changes the totals of players who have already done it.
    uint32_t points = player.state<PointsRecord>().points;
    for (const auto& task : pointsConfig().act_list) points += doneOf(player, task) * task.jifen;
    return points;
}

proto::U30804 integralFeatureDataOf(GameServer& server, Session& player) {
    const PointsRecord& record = player.state<PointsRecord>();
    proto::U30804 data = kindRecordOf(server, player, kPointsEvent);
    // The history is rebuilt from the claimed tiers alone, so that the client finds tier ids in it
    // and nothing else.
    data.his.clear();
    data.list.push_back({.type = kPointsEntry, .value = pointsOf(player)});
    for (const auto& task : pointsConfig().act_list)
        data.list.push_back({.type = task.id, .value = doneOf(player, task)});
    for (const uint32_t id : record.claimed) data.his.push_back({.lib = id});
    return data;
}

const OperatedKindRegistration kPoints({
    .type = 1008,
    .events = {{.act_id = kPointsEvent, .group = 1, .name = "积分豪礼", .res_id = "8"}},
    .describe = [](GameServer&, Session& player, uint32_t) { player.send(pointsConfig()); },
    .data = [](GameServer& server, Session& player,
               uint32_t) { return std::optional(integralFeatureDataOf(server, player)); },
    .countsPlay = {PlayKind::kShareBoss, PlayKind::kWorldBoss, PlayKind::kRecharge, PlayKind::kAdvancementDungeon,
                   PlayKind::kDailyRing, PlayKind::kArena, PlayKind::kEscort},
});

// Holds no data of its own; it connects the claim message and the command to the player's record,
// which stays with the session.
class IntegralFeature final : public GameFeature {
    void init() override {
        handle(&IntegralFeature::onClaim);
        server().addGmCommand("jifen",
                              [this](Session& player, const std::vector<std::string_view>& words) {
                                  const auto points = GameServer::gmNumber(words, 1);
                                  // The number must be checked before the cast below, since a
                                  // negative one would turn into a huge unsigned value. One
                                  // command can add up to 1,000,000 points and can never take any
                                  // away.
                                  if (!points || *points < 0 || *points > 1'000'000)
                                      return std::string("用法: jifen 积分");
                                  player.state<PointsRecord>().points += static_cast<uint32_t>(*points);
                                  // Sent at once, so that the client shows the new total without
                                  // having to ask for it.
                                  player.send(integralFeatureDataOf(server(), player));
                                  return std::string("积分已增加");
                              },
                              {"活动", "积分活动加积分", "jifen 100"});
    }

    // The order matters: first the event must exist and be running, then a kind with its own
    // milestone handler takes over, and only the points event goes on to the tiers below.
    void onClaim(Session& player, const proto::P30820& ask) {
        if (!OperatedKinds::findEvent(ask.act_id) || !server().feature<OpenActivityFeature>().isRunning(ask.act_id))
            return player.notify("活动已结束");
        // Another kind's milestones, which it keeps itself.
        if (const OperatedKind* kind = OperatedKinds::find(typeOfEvent(ask.act_id)); kind && kind->claimMilestone)
            return kind->claimMilestone(server(), player, ask);
        // A running event of a kind without milestones ends up here and gets the same answer as
        // one that is over.
        if (ask.act_id != kPointsEvent) return player.notify("活动已结束");
        const auto& tiers = pointsConfig().gain_list;
        const auto tier = std::ranges::find(tiers, ask.id, &proto::U30854::Tier::id);
        if (tier == tiers.end()) return player.notify("没有这个奖励");
        PointsRecord& record = player.state<PointsRecord>();
        if (std::ranges::find(record.claimed, ask.id) != record.claimed.end()) return player.notify("奖励已领取");
        // Points are a threshold and are not spent: a player with 650 can claim the tiers at 100,
        // 300 and 600, in whatever order, and still has 650.
        if (pointsOf(player) < tier->jifen) return player.notify("积分不足");
        const config::Gains gains = gainsOf(tier->gain);
        // Checked before anything is given or recorded, so a player with a full bag keeps the
        // claim and can try again after making room.
        if (!BagFeature::hasRoom(player, gains)) return player.notify(BagFeature::kNoRoom);
        server().feature<BagFeature>().give(player, gains);
        // This entry is what the check for an earlier claim looks for, so without it the same tier
        // could be paid again.
        record.claimed.push_back(ask.id);
        player.send(proto::U30821{.act_id = ask.act_id, .id = ask.id});
    }
};

const GameFeature::Registration<IntegralFeature> kIntegralFeatureRegistration;

}  // namespace
}  // namespace devserver
