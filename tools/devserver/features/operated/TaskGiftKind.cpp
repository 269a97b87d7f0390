// The task gift 101300: targets of play, each paid once when reached. The recharge targets count the gold recharged:
// kind 6 over the event, kind 24 on one of its days. The other kinds count the play where it happens, while the event
// runs; this server has no guild quiz, so only a game master raises its kind, as he may any other: "rwhl kind n".
#include <algorithm>

#include "devserver/bag/BagFeature.h"
#include "devserver/features/operated/KindRecords.h"
#include "devserver/features/operated/OperatedKinds.h"
#include "devserver/game/GameFeature.h"

namespace devserver {
namespace {

constexpr uint32_t kTaskGift = 101300;
// Reward ids run on from here in the order of the targets: the first target is 1013000001, the
// tenth 1013000010. The product still fits in 32 bits.
constexpr uint32_t kTaskGiftKindFirstLib = kTaskGift * 10000 + 1;
constexpr uint32_t kRecharge = 6;
constexpr uint32_t kDayRecharge = 24;
// Bounds both a single raise by the game master and the total that a raise leaves.
constexpr int64_t kMostProgress = 1'000'000;

struct Target {
    uint32_t kind = 0;
    uint32_t day = 0;  ///< The event's day of a kind-24 target; 0 for a plain kind.
    int64_t need = 0;
    std::string desc;
    std::vector<proto::ActItem> gain;
};

// The position of a target is its identity: the description numbers its rows by position and a
// claim finds the target by it again. New targets belong at the end. One put in the middle would
// shift the ids after it, and a claim already recorded under such an id would then stand for
// another target.
const std::vector<Target>& taskGiftKindTargets() {
    static const std::vector<Target> all{
        {1, 0, 3, "击杀全民首领3次", {{.base_id = 3010003, .quantity = 5}, {.base_id = 20, .quantity = 20000}}},
        {3, 0, 2, "参与世界首领2次", {{.base_id = 4000001, .quantity = 3}}},
        {13, 0, 5, "参与竞技场挑战5次", {{.base_id = 3000002, .quantity = 5}, {.base_id = 2, .quantity = 50}}},
        {8, 0, 1, "完成护送1次", {{.base_id = 4000002, .quantity = 2}}},
        {10, 0, 2, "通关经验副本2次", {{.base_id = 4000001, .quantity = 5}}},
        {11, 0, 3, "完成日常任务3次", {{.base_id = 20, .quantity = 50000}}},
        {15, 0, 1, "参加宗门答题1次", {{.base_id = 3010003, .quantity = 3}}},
        {kRecharge,
         0,
         1000,
         "活动期间累计充值1000元宝",
         {{.base_id = 4110101, .quantity = 10}, {.base_id = 2, .quantity = 300}}},
        {kDayRecharge, 1, 300, "活动第1天充值300元宝", {{.base_id = 4110201, .quantity = 5}}},
        {kDayRecharge, 2, 300, "活动第2天充值300元宝", {{.base_id = 4110301, .quantity = 5}}},
    };
    return all;
}

proto::U30851 taskGiftDescription() {
    proto::U30851 rows{.act_id = kTaskGift};
    uint32_t lib = kTaskGiftKindFirstLib;
    for (const Target& target : taskGiftKindTargets()) {
        // A plain kind is written bare, as "13", while a target of one day becomes a pair in
        // braces, as "{24,2}" for the second day. The doubled braces in the format stand for
        // literal ones.
        rows.libs.push_back({.lib_id = lib++,
                             .type = target.day == 0 ? fmt::format("{}", target.kind)
                                                     : fmt::format("{{{},{}}}", target.kind, target.day),
                             .value = fmt::format("{}", target.need),
                             .gain = target.gain,
                             .desc = target.desc});
    }
    return rows;
}

// Recharge is worked out anew from the gold of the event's days at each call, so no counter of it
// is kept here. The other kinds read the counters that play and the game master's command raise.
int64_t progressOf(GameServer& server, Session& player, const Target& target) {
    const std::vector<int64_t> recharged = rechargeByEventDay(server, player, kTaskGift);
    if (target.kind == kRecharge) {
        int64_t total = 0;
        for (const int64_t gold : recharged) total += gold;
        return total;
    }
    // Days count from 1 and the list from 0, so day 2 reads element 1. A day beyond the end of the
    // list counts as 0. A target of this kind needs a day of at least 1, as 0 would pass the
    // comparison and then index outside the list.
    if (target.kind == kDayRecharge) return target.day <= recharged.size() ? recharged[target.day - 1] : 0;
    const auto& counted = OpenActivityFeature::countersOf(player).progress;
    // Looked up with find, so that asking for progress adds no empty entries to the player's
    // counters. A missing event or kind means 0.
    const auto ofEvent = counted.find(static_cast<int>(kTaskGift));
    if (ofEvent == counted.end()) return 0;
    const auto found = ofEvent->second.find(static_cast<int>(target.kind));
    return found == ofEvent->second.end() ? 0 : found->second;
}

proto::U30804 taskGiftKindDataOf(GameServer& server, Session& player) {
    proto::U30804 data = kindRecordOf(server, player, kTaskGift);
    for (const Target& target : taskGiftKindTargets()) {
        // Kind and day are compared together, because the two day targets share kind 24 and need
        // an entry of their own each. Entries that the shared record already holds are kept as
        // they are, and the missing ones are added below.
        const bool listed = std::ranges::any_of(data.list, [&](const proto::ActProgress& entry) {
            return entry.type == target.kind && entry.day == target.day;
        });
        if (!listed)
            data.list.push_back(
                {.type = target.kind, .value = proto::fit(progressOf(server, player, target)), .day = target.day});
    }
    return data;
}

// Checks come first and the gift last, so a refused claim changes nothing. The claim is not
// recorded here; the result true reports that the reward was given.
bool taskGiftKindClaim(GameServer& server, Session& player, uint32_t actId, uint32_t lib) {
    // The lower bound must be tested first: the subtraction is unsigned, and an id below the first
    // would wrap round to a huge number.
    if (lib < kTaskGiftKindFirstLib || lib - kTaskGiftKindFirstLib >= taskGiftKindTargets().size())
        return player.notify("没有这个奖励"), false;
    const Target& target = taskGiftKindTargets()[lib - kTaskGiftKindFirstLib];
    if (std::ranges::count(OpenActivityFeature::claimedOf(player, actId, false, 0), lib) > 0)
        return player.notify("该奖励已领取"), false;
    if (progressOf(server, player, target) < target.need) return player.notify("任务未完成"), false;
    const config::Gains gains = gainsOf(target.gain);
    // A full bag refuses the claim before anything is given, so the reward can still be claimed
    // once there is room.
    if (!BagFeature::hasRoom(player, gains)) return player.notify(BagFeature::kNoRoom), false;
    server.feature<BagFeature>().give(player, gains);
    return true;
}

// The description and the data ignore the event id they are handed and answer for 101300. A second
// event in this list would therefore get the rows and progress of the first.
const OperatedKindRegistration kTaskGiftKind({
    .type = 1013,
    .events = {{.act_id = kTaskGift, .group = 1, .name = "任务豪礼", .res_id = "1", .lang = 3601}},
    .describe = [](GameServer&, Session& player, uint32_t) { player.send(taskGiftDescription()); },
    .data = [](GameServer& server, Session& player,
               uint32_t) { return std::optional(taskGiftKindDataOf(server, player)); },
    .claim = taskGiftKindClaim,
    .countsPlay = {PlayKind::kShareBoss, PlayKind::kWorldBoss, PlayKind::kArena, PlayKind::kEscort,
                   PlayKind::kExpDungeon, PlayKind::kDailyRing},
});

/// The game master's progress of the targets, those that this server does not count among them.
class TaskGiftFeature final : public GameFeature {
    void init() override {
        server().addGmCommand(
            "rwhl",
            [this](Session& player, const std::vector<std::string_view>& words) { return raise(player, words); },
            {"活动", "任务豪礼加进度", "rwhl 13 5"});
    }

    std::string raise(Session& player, const std::vector<std::string_view>& words) {
        const auto kind = GameServer::gmNumber(words, 1);
        const int64_t count = GameServer::gmNumber(words, 2).value_or(1);
        // The recharge kinds are refused because progressOf takes them from the gold recharged; a
        // counter raised for them would not be read.
        const bool counted = kind && std::ranges::any_of(taskGiftKindTargets(), [&](const Target& target) {
                                 return target.kind == *kind && target.kind != kRecharge && target.kind != kDayRecharge;
                             });
        if (!counted || count <= 0 || count > kMostProgress) return "用法: rwhl 任务类型 次数";
        // Unlike the lookup in progressOf, this creates the counter at 0 when the player has none
        // yet. The keys must match the ones used there.
        int64_t& progress =
            OpenActivityFeature::countersOf(player).progress[static_cast<int>(kTaskGift)][static_cast<int>(*kind)];
        // A total of 999,998 raised by 5 stops at 1,000,000.
        progress = std::min(progress + count, kMostProgress);
        server().feature<OpenActivityFeature>().sendData(player, kTaskGift);
        return "任务进度已增加";
    }
};

const GameFeature::Registration<TaskGiftFeature> kTaskGiftKindRegistration;

}  // namespace
}  // namespace devserver
