// The offline hang: the server keeps each role's hang time, counts its kills by monster family, pays each reward step
// once to a role in the step's level range that has killed enough, tops the time up from hang cards, and at login
// reports what the time away brought.
#include <algorithm>

#include "data/cfg/ItemData.h"
#include "data/cfg/MiscData.h"
#include "data/cfg/OnhookData.h"
#include "data/proto/proto_305.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/fight/FightFeature.h"
#include "devserver/game/GameFeature.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

constexpr int kStartMinutes = 600;
constexpr int kMinutesPerCard = 120;
// Ceiling for the hang time in minutes; `useCards` adds no card that would pass it.
constexpr int kMostMinutes = 0xffff;
/// Away for less than this is a reconnect, not an offline hang.
constexpr int64_t kLeastAwaySeconds = 300;
constexpr int64_t kExpPerMinute = 400;
constexpr int64_t kKillsPerMinute = 3;
constexpr int kCopperBag = 3400001;
// One bag for each full hour away, with a minimum of one in `hangWhileAway`.
constexpr int64_t kMinutesPerBag = 60;

// `minutes` is spent by time away and refilled by cards. `progress` holds one entry per monster
// family, with its kill count and the steps already claimed.
struct HangState {
    static constexpr std::string_view kKey = "hook";

    int minutes = kStartMinutes;
    int lastType = 0;
    uint32_t leftAt = 0;  ///< When the role last left play; 0 before its first time.
    std::vector<proto::HookProgress> progress;
    FIELDS(minutes, lastType, leftAt, progress)
};

class HookFeature final : public GameFeature {
    void init() override {
        handle(&HookFeature::onClaim);
        server().feature<FightFeature>().killed.connect(
            [this](Session& player, const config::MonsterRow& monster) { countKill(player, monster); });
        server().feature<BagFeature>().uses.emplace(config::MiscData.DATA1.hook_base_id.value,
                                                    [this](Session& player, const proto::ItemEntry& copy,
                                                           int64_t quantity) { useCards(player, copy, quantity); });
    }

    // The time away is settled first, so the list carries the minutes that are left after it.
    void onEnterPlay(Session& player) override {
        HangState& state = player.state<HangState>();
        hangWhileAway(player, state);
        proto::U30501 list{.time = proto::fit(state.minutes), .last_type = proto::fit(state.lastType)};
        list.type_list = state.progress;
        player.send(list);
    }

    void onLeavePlay(Session& player) override { player.state<HangState>().leftAt = server().now(); }

    /// The time away, as far as the hang time reaches, fought at the family of the role's last kill.
    void hangWhileAway(Session& player, HangState& state) {
        // A role that never left counts as zero seconds away. Widening before the subtraction
        // makes a clock that went back give a negative number, which the next check turns away,
        // instead of a huge one.
        const int64_t away = state.leftAt == 0 ? 0 : static_cast<int64_t>(server().now()) - state.leftAt;
        if (away < kLeastAwaySeconds || state.minutes == 0) return;
        // 7500 seconds away with 600 minutes left hang for 125 minutes; with 90 left, only for 90.
        const int minutes = static_cast<int>(std::min<int64_t>(away / 60, state.minutes));
        if (minutes == 0) return;
        state.minutes -= minutes;
        RoleFeature& roles = server().feature<RoleFeature>();
        // Filled in before the experience is granted, so `lev` is the level the role had before
        // this gain. 125 minutes give 50000 experience and 375 kills.
        proto::U30506 summary{.time = proto::fit(minutes),
                              .lev = proto::fit(roles.get(player, "role_lev")),
                              .exp = proto::fit(minutes * kExpPerMinute),
                              .mon = proto::fit(minutes * kKillsPerMinute)};
        // 125 minutes give 2 bags, and 30 minutes still give 1.
        const config::Gains gains{{kCopperBag, 1, std::max<int64_t>(1, minutes / kMinutesPerBag)}};
        for (const config::ItemAmount& gain : gains)
            summary.reward.push_back({proto::fit(gain.base_id), proto::fit(gain.bind), proto::fit(gain.num)});
        roles.gainExp(player, summary.exp);
        server().feature<BagFeature>().give(player, gains);
        player.send(summary);
    }

    // Derives the family, 1 to 5, from the monster's id alone: id 1003 leaves 3, so family 4.
    static int familyOf(const config::MonsterRow& monster) {
        constexpr int kFamilies = 5;
        return 1 + monster.id % kFamilies;
    }

    // Adds an empty entry the first time a family is asked for. The reference points into the
    // vector, so don't hold it across a call that may add another family.
    static proto::HookProgress& progressOf(HangState& state, int type) {
        const auto found = std::ranges::find(state.progress, type, &proto::HookProgress::type);
        if (found != state.progress.end()) return *found;
        return state.progress.emplace_back(proto::HookProgress{.type = proto::fit(type)});
    }

    void countKill(Session& player, const config::MonsterRow& monster) {
        HangState& state = player.state<HangState>();
        const int type = familyOf(monster);
        proto::HookProgress& progress = progressOf(state, type);
        // Stops at the maximum, since wrapping to 0 would lose the progress towards every step.
        if (progress.num < UINT32_MAX) ++progress.num;
        state.lastType = type;
        player.send(proto::U30502{.type = progress.type, .num = progress.num});
    }

    void onClaim(Session& player, const proto::P30503& claim) {
        const auto* rows = config::OnhookData.DATA3.find(claim.type);
        const auto* family = config::OnhookData.typeName.find(claim.type);
        const config::HookRewardRow* row = nullptr;
        if (rows) {
            const auto found = std::ranges::find(*rows, static_cast<int>(claim.step), &config::HookRewardRow::step);
            if (found != rows->end()) row = &*found;
        }
        if (!row || !family) return player.notify("没有这个奖励");
        const int64_t level = server().feature<RoleFeature>().get(player, "role_lev");
        // Two limits apply: the family's own opening level and the level range of the step.
        if (level < family->lv || level < row->min || level > row->max) return player.notify("等级不符，无法领取");
        HangState& state = player.state<HangState>();
        proto::HookProgress& progress = progressOf(state, claim.type);
        // `step` is both the step's identity and the kills it needs: step 100 asks for 100 kills.
        if (static_cast<int64_t>(progress.num) < row->step) return player.notify("击杀数量不足");
        if (std::ranges::count(progress.his, claim.step, &proto::HookStep::step) > 0)
            return player.notify("奖励已领取");
        // Checked before the step is recorded, so a role with a full bag can claim again later.
        if (!BagFeature::hasRoom(player, row->gain)) return player.notify(BagFeature::kNoRoom);
        // This record is what makes a repeated claim fail the check above.
        progress.his.push_back({claim.step});
        server().feature<BagFeature>().give(player, row->gain);
        player.send(proto::U30504{.type = progress.type, .num = progress.num, .his = progress.his});
    }

    void useCards(Session& player, const proto::ItemEntry& copy, int64_t quantity) {
        HangState& state = player.state<HangState>();
        // Cards are accepted only while the time is below this threshold, though one use may then
        // lift it far beyond.
        if (state.minutes >= config::MiscData.DATA1.hook_low_time.value)
            return player.notify("离线挂机时间充足，无需使用");
        // Counts whole cards only: at 500 minutes there is room for 541, which brings the time to
        // 65420.
        const int64_t room = (kMostMinutes - state.minutes) / kMinutesPerCard;
        const int64_t used = std::min(quantity, room);
        if (used <= 0) return player.notify("离线挂机时间已满");
        // Takes just the cards that fit, so any surplus in the request stays in the bag.
        BagFeature::takeFromCopy(player, copy.id, used);
        state.minutes += static_cast<int>(used * kMinutesPerCard);
        player.send(proto::U30508{.time = proto::fit(state.minutes)});
    }
};

const GameFeature::Registration<HookFeature> kRegistration;

}  // namespace
}  // namespace devserver
