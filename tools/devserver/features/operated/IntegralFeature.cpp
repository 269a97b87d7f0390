// The points event 100800: tasks earn points, and each tier of points is paid once when claimed (P30820). This server
// runs no tasks for it, so a game master gives the points.
#include <algorithm>

#include "devserver/bag/BagFeature.h"
#include "devserver/features/OpenActivityFeature.h"
#include "devserver/features/operated/OperatedKinds.h"
#include "devserver/game/GameFeature.h"

namespace devserver {
namespace {

constexpr uint32_t kPointsEvent = 100800;
constexpr uint32_t kPointsEntry = 0;  ///< The data's entry of this type holds the points.

struct PointsRecord {
    static constexpr std::string_view kKey = "operatedPoints";

    uint32_t points = 0;
    std::vector<uint32_t> claimed;
    FIELDS(points, claimed)
};

const proto::U30854& pointsConfig() {
    static const proto::U30854 config{
        .act_id = kPointsEvent,
        .gain_list = {{.id = 1, .jifen = 100, .gain = {{.base_id = 3010003, .quantity = 5}}},
                      {.id = 2, .jifen = 300, .gain = {{.base_id = 4000011, .quantity = 2}}},
                      {.id = 3, .jifen = 600, .gain = {{.base_id = 4110101, .quantity = 1}}}},
        .act_list = {{.id = 11, .type = 1, .count = 5, .jifen = 20, .icon = "task_icon_1"},
                     {.id = 12, .type = 2, .count = 3, .jifen = 50, .icon = "task_icon_2"}},
    };
    return config;
}

proto::U30804 dataOf(const Session& player) {
    const PointsRecord& record = player.state<PointsRecord>();
    proto::U30804 data{.id = kPointsEvent, .now = 1, .list = {{.type = kPointsEntry, .value = record.points}}};
    for (const auto& task : pointsConfig().act_list) data.list.push_back({.type = task.id, .value = 0});
    for (const uint32_t id : record.claimed) data.his.push_back({.lib = id});
    return data;
}

const OperatedKindRegistration kPoints({
    .type = 1008,
    .events = {{.act_id = kPointsEvent, .group = 1, .name = "积分豪礼", .res_id = "8"}},
    .describe = [](GameServer&, Session& player, uint32_t) { player.send(pointsConfig()); },
    .data = [](GameServer&, Session& player, uint32_t) { return std::optional(dataOf(player)); },
});

class IntegralFeature final : public GameFeature {
    void init() override {
        handle(&IntegralFeature::onClaim);
        server().addGmCommand("jifen",
                              [](Session& player, const std::vector<std::string_view>& words) {
                                  const auto points = GameServer::gmNumber(words, 1);
                                  if (!points || *points < 0 || *points > 1'000'000)
                                      return std::string("用法: jifen 积分");
                                  player.state<PointsRecord>().points += static_cast<uint32_t>(*points);
                                  player.send(dataOf(player));
                                  return std::string("积分已增加");
                              },
                              {"活动", "积分活动加积分", "jifen 100"});
    }

    void onClaim(Session& player, const proto::P30820& ask) {
        if (ask.act_id != kPointsEvent || !server().feature<OpenActivityFeature>().isRunning(ask.act_id))
            return player.notify("活动已结束");
        const auto& tiers = pointsConfig().gain_list;
        const auto tier = std::ranges::find(tiers, ask.id, &proto::U30854::Tier::id);
        if (tier == tiers.end()) return player.notify("没有这个奖励");
        PointsRecord& record = player.state<PointsRecord>();
        if (std::ranges::find(record.claimed, ask.id) != record.claimed.end()) return player.notify("奖励已领取");
        if (record.points < tier->jifen) return player.notify("积分不足");
        const config::Gains gains = gainsOf(tier->gain);
        if (!BagFeature::hasRoom(player, gains)) return player.notify(BagFeature::kNoRoom);
        server().feature<BagFeature>().give(player, gains);
        record.claimed.push_back(ask.id);
        player.send(proto::U30821{.act_id = ask.act_id, .id = ask.id});
    }
};

const GameFeature::Registration<IntegralFeature> kRegistration;

}  // namespace
}  // namespace devserver
