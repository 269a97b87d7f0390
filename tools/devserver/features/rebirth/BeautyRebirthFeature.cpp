/*
 * Serves the three requests of the beauty line from one `BeautyLine` record per player: look,
 * upgrade and claim. Each handler checks everything that can refuse the request before it changes
 * the record, then sends the whole state back; a refusal sends only a notice. Upgrades move `step`
 * and `step_lev` by the rows of `DATA2`, while claims weigh `value`, which `addPoints` raises from
 * outside, against the targets of `DATA5`. The two halves share the record but never affect each
 * other.
 */
#include "devserver/features/rebirth/BeautyRebirthFeature.h"

#include <algorithm>

#include "data/cfg/LevStepData.h"
#include "data/proto/proto_207.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/world/Conditions.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

constexpr std::string_view kJiyuan = "assets_jiyuan";
constexpr int kJiyuanItem = 14;
constexpr int kTopLevel = 10;
constexpr uint8_t kBelowTarget = 0;
constexpr uint8_t kClaimable = 1;
constexpr uint8_t kClaimed = 2;

/// A veteran's line stands in its second step, two levels below the next step-up, with the first milestone claimed and
/// the second waiting, and the jiyuan for a few levels.
constexpr int kVeteranStep = 1;
constexpr int kVeteranLevel = 8;
constexpr int64_t kVeteranPoints = 650;
constexpr int64_t kVeteranClaimed = 300;
constexpr int64_t kVeteranJiyuan = 5000;

const config::GrowthLevel* rowAt(int step, int level) {
    const auto* levels = config::LevStepData.DATA2.find(step);
    return levels ? levels->find(level) : nullptr;
}

int lastStep() {
    const auto& line = config::LevStepData.DATA2;
    // `std::prev` of an empty table's end is undefined, hence the check; 0 then means that no
    // step-up is possible.
    return line.empty() ? 0 : std::prev(line.end())->first;
}

/// Where the next request takes the line: the next level, or level 0 of the next step from the top of one.
std::pair<int, int> nextOf(const BeautyLine& line) {
    // From step 0, level 10 the next is step 1, level 0; from step 1, level 8 it is step 1, level
    // 9. At level 10 of the last step the result is level 11, and the lack of a row for it is how
    // `onUpgrade` knows the line is complete.
    if (line.step < lastStep() && line.step_lev >= kTopLevel) return {line.step + 1, 0};
    return {line.step, line.step_lev + 1};
}

bool isClaimed(const BeautyLine& line, int64_t target) {
    return std::ranges::count(line.claimed, target) > 0;
}

}  // namespace

void BeautyRebirthFeature::init() {
    handle(&BeautyRebirthFeature::onState);
    handle(&BeautyRebirthFeature::onUpgrade);
    handle(&BeautyRebirthFeature::onClaim);
}

BagFeature& BeautyRebirthFeature::bag() const {
    return server().feature<BagFeature>();
}

RoleFeature& BeautyRebirthFeature::roles() const {
    return server().feature<RoleFeature>();
}

void BeautyRebirthFeature::onEnterPlay(Session& player) {
    BeautyLine& line = player.state<BeautyLine>();
    // The flag is set on the first entry even without the veteran option, so turning the option on
    // later leaves a line already started as it is.
    if (std::exchange(line.isStarted, true) || !server().options().veteran) return;
    line.step = kVeteranStep;
    line.step_lev = kVeteranLevel;
    line.value = kVeteranPoints;
    line.claimed = {kVeteranClaimed};
    line.owesJiyuan = true;
}

void BeautyRebirthFeature::sendState(Session& player) {
    const BeautyLine& line = player.state<BeautyLine>();
    proto::U20701 state{
        .step = proto::fit(line.step), .step_lev = proto::fit(line.step_lev), .value = proto::fit(line.value)};
    for (const auto& [target, milestone] : config::LevStepData.DATA5) {
        // Claimed is tested first, since a claimed target is still met by the points: with 650
        // points and 300 claimed, 300 reads as claimed, an unclaimed 650 as claimable and anything
        // higher as below target.
        const uint8_t status = isClaimed(line, target) ? kClaimed : line.value >= target ? kClaimable : kBelowTarget;
        state.list.push_back({proto::fit(target), status});
    }
    player.send(state);
}

void BeautyRebirthFeature::addPoints(Session& player, int64_t points) {
    if (points <= 0) return;
    player.state<BeautyLine>().value += points;
    sendState(player);
}

// The debt is cleared in the same expression that tests it, so asking again adds nothing.
void BeautyRebirthFeature::onState(Session& player, const proto::P20700&) {
    // A veteran's jiyuan comes with the first look at the line, once the role's attributes stand.
    if (std::exchange(player.state<BeautyLine>().owesJiyuan, false)) roles().add(player, kJiyuan, kVeteranJiyuan);
    sendState(player);
}

void BeautyRebirthFeature::onUpgrade(Session& player, const proto::P20702&) {
    BeautyLine& line = player.state<BeautyLine>();
    const auto [step, level] = nextOf(line);
    const config::GrowthLevel* row = rowAt(step, level);
    if (!row) return player.notify("美人转生已达圆满");
    if (level == 0) {
        // A step-up asks for the role's level and pays out the step's items.
        if (roles().get(player, "role_lev") < levelNeeded(row->conds)) return player.notify("等级不足");
        // In a level 0 row `loss` lists what the role receives, while in the other rows it is the
        // price.
        if (!BagFeature::hasRoom(player, row->loss)) return player.notify(BagFeature::kNoRoom);
        bag().give(player, row->loss);
    } else {
        // Only the amount of the first entry counts, charged in `kJiyuanItem`; a row with no
        // entries makes the level free.
        const int64_t price = row->loss.empty() ? 0 : row->loss.front().num;
        if (price > 0 && !bag().take(player, {{.base_id = kJiyuanItem, .num = price}}))
            return player.notify("机缘不足");
    }
    line.step = step;
    line.step_lev = level;
    sendState(player);
}

void BeautyRebirthFeature::onClaim(Session& player, const proto::P20711& request) {
    BeautyLine& line = player.state<BeautyLine>();
    const auto* milestone = config::LevStepData.DATA5.find(request.type);
    if (!milestone) return player.notify("没有这个奖励");
    // Points are a threshold and are not spent, so one total can meet several targets.
    if (line.value < request.type) return player.notify("缘分点数不足");
    if (isClaimed(line, request.type)) return player.notify("奖励已领取");
    if (!BagFeature::hasRoom(player, milestone->gain)) return player.notify(BagFeature::kNoRoom);
    bag().give(player, milestone->gain);
    // Stores the target itself, which `isClaimed` looks for; without it the same reward could be
    // claimed again.
    line.claimed.push_back(request.type);
    sendState(player);
}

const GameFeature::Registration<BeautyRebirthFeature> kRegistration;

}  // namespace devserver
