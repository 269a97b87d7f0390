/*
 * Keeps each role's beauties in its `Beauties` state and answers the requests that list, activate
 * and raise them. `init` hooks `activate` into the bag's item uses, which is the way a role gains
 * a beauty after the veteran's gift in `onEnterPlay`. `onUpgrade` and `raiseStar` then change that
 * entry in place, each taking the price from the bag before it touches the entry. Static data
 * comes from the `config` tables, so the state holds only ids and progress.
 */
#include "devserver/features/meiren/MeiRenFeature.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/cfg/FunOpenData.h"
#include "data/cfg/ItemData.h"
#include "data/cfg/LevStepData.h"
#include "data/cfg/OutlookData.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

struct Beauties {
    static constexpr std::string_view kKey = "meiren";

    struct Owned {
        int id = 0;
        int step = 1;
        int lev = 0;
        int star = 0;
        FIELDS(id, step, lev, star)
    };

    std::vector<Owned> owned;
    // Set on the role's first entry, whether or not anything was given.
    bool seeded = false;
    FIELDS(owned, seeded)
};

const GameFeature::Registration<MeiRenFeature> kMeiRenFeatureRegistration;

constexpr int kTopLevel = 10;
// A stage has a row for level 0 as well as for levels 1 to 10, hence 11.
constexpr int kRowsPerStage = kTopLevel + 1;
constexpr int kOutlookIdBase = 1100;
constexpr int kRatioScale = 1000;
constexpr std::string_view kAtom = "fun_open_meiRen";

/// A veteran owns the first beauty at the top of her first stage, with two stars, and holds the tokens of the next two,
/// the breakthrough's love beans, the bond that pays for level-ups and the stones of her stars.
constexpr Beauties::Owned kVeteranBeauty{.id = 1, .step = 1, .lev = kTopLevel, .star = 2};
constexpr config::ItemAmount kVeteranStock[] = {{4010202, 1, 1}, {4010203, 1, 1}, {4010101, 1, 6}, {4010301, 1, 12}};
constexpr int64_t kVeteranBond = 3000;

// Searches by the row's own id, since the table's key is not relied on to match it.
const config::BeautyRow* beautyOf(int id) {
    for (const auto& [key, row] : config::LevStepData.DATA7) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

// The pointer leads into the vector, so it must not be kept across a `push_back` to `owned`. Null
// means that the role does not own her.
Beauties::Owned* meiRenFeatureFind(Session& player, int id) {
    auto& owned = player.state<Beauties>().owned;
    const auto found = std::ranges::find(owned, id, &Beauties::Owned::id);
    return found == owned.end() ? nullptr : &*found;
}

// Rows are keyed by stage and level: stage 2 at level 0 is "2_0". Null when the line has no such
// row.
const config::GrowthLevel* meiRenFeatureRowOf(const config::GrowthLine& line, int step, int lev) {
    return line.find(fmt::format("{}_{}", step, lev));
}

}  // namespace

void MeiRenFeature::init() {
    handle(&MeiRenFeature::onList);
    handle(&MeiRenFeature::onUpgrade);
    BagFeature& bag = server().feature<BagFeature>();
    for (const auto& [id, item] : config::ItemData.DATA1) {
        const auto beauty = item.effect.find("meiren");
        if (beauty == item.effect.end()) continue;
        // The id is captured by value because the handler outlives this loop.
        bag.uses[id] = [this, beautyId = beauty->second](Session& player, const proto::ItemEntry& copy, int64_t) {
            activate(player, copy, beautyId);
        };
    }
    if (!server().options().veteran) return;
    bag.veteranStock.insert(bag.veteranStock.end(), std::begin(kVeteranStock), std::end(kVeteranStock));
}

void MeiRenFeature::onEnterPlay(Session& player) {
    Beauties& beauties = player.state<Beauties>();
    // The exchange stands first so that the flag is set even without the veteran option; a role
    // that entered once gets no gift if the option is turned on later.
    if (std::exchange(beauties.seeded, true) || !server().options().veteran) return;
    beauties.owned.push_back(kVeteranBeauty);
    RoleFeature& roles = server().feature<RoleFeature>();
    roles.setQuietly(player, "assets_jiban", roles.get(player, "assets_jiban") + kVeteranBond);
}

void MeiRenFeature::sendList(Session& player) {
    proto::U20721 list;
    for (const Beauties::Owned& beauty : player.state<Beauties>().owned) {
        list.list.push_back({.id = proto::fit(beauty.id),
                             .step = proto::fit(beauty.step),
                             .lev = proto::fit(beauty.lev),
                             .star = proto::fit(beauty.star)});
    }
    player.send(list);
}

void MeiRenFeature::onList(Session& player, const proto::P20720&) {
    sendList(player);
}

void MeiRenFeature::activate(Session& player, const proto::ItemEntry& token, int beautyId) {
    const config::BeautyRow* row = beautyOf(beautyId);
    if (!row) return player.notify("没有这位美人");
    if (const config::Unlock* open = config::FunOpenData.DATA1.find(kAtom);
        open && open->type == config::UnlockType::Level &&
        server().feature<RoleFeature>().get(player, "role_lev") < open->value) {
        return player.notify(fmt::format("{}级开启美人", open->value));
    }
    // All refusals come before the token is taken, so a refused use costs nothing and no beauty is
    // listed twice.
    if (meiRenFeatureFind(player, beautyId)) return player.notify("该美人已激活");
    BagFeature::takeFromCopy(player, token.id, 1);
    player.state<Beauties>().owned.push_back({.id = beautyId});
    sendList(player);
}

void MeiRenFeature::onUpgrade(Session& player, const proto::P20723& request) {
    Beauties::Owned* beauty = meiRenFeatureFind(player, request.id);
    const config::BeautyRow* row = beautyOf(request.id);
    const config::GrowthLine* line = row ? config::LevStepData.DATA8.find(row->step) : nullptr;
    if (!beauty || !line) return player.notify("尚未激活该美人");
    // Rounds up, so that a partly filled last stage counts: 33 rows make 3 stages, 34 make 4.
    const int stages = static_cast<int>((line->size() + kRowsPerStage - 1) / kRowsPerStage);
    const bool isBreak = beauty->lev >= kTopLevel;
    if (isBreak && beauty->step >= stages) return player.notify("美人已达最高阶");
    // The row of the state being reached sets the price and the chance: from stage 1 level 10 it
    // is "2_0", from stage 1 level 3 it is "1_4".
    const config::GrowthLevel* next = isBreak ? meiRenFeatureRowOf(*line, beauty->step + 1, 0)
                                              : meiRenFeatureRowOf(*line, beauty->step, beauty->lev + 1);
    if (!next) return player.notify("美人已达最高阶");
    // Only the first cost of the row is charged, and a row without costs is free.
    if (!next->loss.empty() && !server().feature<BagFeature>().take(player, {next->loss.front()})) {
        return player.notify(isBreak ? "突破材料不足" : "升级材料不足");
    }
    if (isBreak) {
        // The price is already paid here, so a failed breakthrough still costs it and leaves stage
        // and level alone. With a ratio of 250, a roll of 250 succeeds and 251 fails.
        if (GameServer::roll(1, kRatioScale) <= next->ratio) {
            ++beauty->step;
            beauty->lev = 0;
        } else {
            player.notify("突破失败，再接再厉");
        }
    } else {
        ++beauty->lev;
    }
    // Sent after a failed breakthrough too, with the unchanged values.
    player.send(
        proto::U20722{.id = proto::fit(beauty->id), .step = proto::fit(beauty->step), .lev = proto::fit(beauty->lev)});
}

void MeiRenFeature::raiseStar(Session& player, const proto::P16407& request) {
    // Request id 1101 means beauty 1, while the star table below is searched by the full 1101.
    Beauties::Owned* beauty = meiRenFeatureFind(player, request.id - kOutlookIdBase);
    if (!beauty) return player.notify("尚未激活该美人");
    const config::OutlookStarStep* step = nullptr;
    bool hasNext = false;
    if (const auto* steps = config::OutlookData.starStep.find(request.id)) {
        for (const config::OutlookStarStep& each : *steps) {
            // The row of the current star holds the price of leaving it: at star 2, row 2 is paid
            // and row 3 must exist. Both are gathered in one pass, so the order of the rows does
            // not matter.
            if (each.lev == beauty->star) step = &each;
            hasNext = hasNext || each.lev == beauty->star + 1;
        }
    }
    if (!step || !hasNext || step->cost.empty() || beauty->star >= config::MEIREN_MAX_STAR) {
        return player.notify("已达到最高星级");
    }
    if (!server().feature<BagFeature>().take(player, {step->cost.front()})) return player.notify("升星道具不足");
    ++beauty->star;
    player.send(proto::U16408{.group = request.group, .id = request.id, .lev = proto::fit(beauty->star)});
}

}  // namespace devserver
