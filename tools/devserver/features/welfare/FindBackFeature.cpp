// Finding back the rewards of the activities that the role missed yesterday: each group that it had open by its level
// can be found back once a day, for gold (bound gold first) with the full rewards, or for free with a part of them.
// Every find-back answers with the fresh list; a refusal says why and changes nothing.
#include <algorithm>

#include "data/cfg/FindData.h"
#include "data/proto/proto_211.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/game/GameFeature.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

// The `base_id` under which a paid find-back's price enters the losses handed to `hasRoom` and
// `pay`.
constexpr int kFindBackGold = 1;

/// What one group gives back, and from which level it is open.
struct Offer {
    int group = 0;
    // Lowest `role_lev` that opens the group, inclusive: a role at exactly this level has it.
    int64_t level = 1;
    uint32_t gold = 0;
    std::vector<proto::U21101::Gain> full;  ///< For gold.
    std::vector<proto::U21101::Gain> part;  ///< For free.
};

// Built on the first call and constant from then on, so the pointers to its elements that `open`
// and `offerOf` hand out stay valid. The rows fill `Offer` by position: `{1, 40, 50, ...}` is
// group 1, open from level 40, for 50 gold. Reordering the fields of `Offer` would silently change
// what the numbers mean.
const std::vector<Offer>& offers() {
    static const std::vector<Offer> all{
        {1, 40, 50, {{4110101, 1, 6}, {3, 1, 200000}, {20, 1, 20000}}, {{4110101, 1, 2}, {3, 1, 60000}}},
        {3, 50, 50, {{4110201, 1, 6}, {3, 1, 200000}, {20, 1, 20000}}, {{4110201, 1, 2}, {3, 1, 60000}}},
        {8, 30, 80, {{3, 1, 800000}, {4000002, 1, 2}}, {{3, 1, 240000}}},
        {9, 30, 60, {{3010002, 1, 10}, {3010003, 1, 4}, {20, 1, 50000}}, {{3010002, 1, 3}, {20, 1, 15000}}},
        {14, 35, 40, {{3, 1, 500000}, {3400002, 1, 3}}, {{3, 1, 150000}}},
        {16, 45, 60, {{20, 1, 120000}, {3400003, 1, 2}, {4000008, 1, 1}}, {{20, 1, 40000}}},
        {19,
         20,
         30,
         {{3, 1, 300000},
          {4000001, 1, 5},
          {20, 1, 30000},
          {3010002, 1, 5},
          {3400002, 1, 2},
          {3010003, 1, 2},
          {4000008, 1, 1}},
         {{3, 1, 90000}, {4000001, 1, 2}}},
        {20, 55, 40, {{9, 1, 500}, {3, 1, 200000}}, {{9, 1, 150}}},
    };
    return all;
}

// `groups` counts only together with `day`, so reach it through `foundOf`, which drops the groups
// of another day.
struct FoundBack {
    static constexpr std::string_view kKey = "findBack";
    int64_t day = 0;
    std::vector<int> groups;  ///< Found back on that day.
    FIELDS(day, groups)
};

// The offers are kept in the message's own type, which `sendList` copies as it is; the bag works
// with `config::Gains`, so the rewards are converted only when they are paid out.
config::Gains findBackFeatureGainsOf(const std::vector<proto::U21101::Gain>& gains) {
    config::Gains converted;
    for (const proto::U21101::Gain& gain : gains) {
        converted.push_back(
            {.base_id = static_cast<int>(gain.base_id), .bind = gain.bind, .num = static_cast<int64_t>(gain.quantity)});
    }
    return converted;
}

class FindBackFeature final : public GameFeature {
    void init() override {
        handle(&FindBackFeature::onList);
        handle(&FindBackFeature::onGold);
        handle(&FindBackFeature::onFree);
        handle(&FindBackFeature::onAllGold);
        handle(&FindBackFeature::onAllFree);
    }

    void onList(Session& player, const proto::P21100&) { sendList(player); }
    void onGold(Session& player, const proto::P21102& request) {
        findBack(player, {offerOf(player, request.group)}, true);
    }
    void onFree(Session& player, const proto::P21103& request) {
        findBack(player, {offerOf(player, request.group)}, false);
    }
    void onAllGold(Session& player, const proto::P21104&) { findBack(player, open(player), true); }
    void onAllFree(Session& player, const proto::P21105&) { findBack(player, open(player), false); }

    FoundBack& foundOf(Session& player) const {
        FoundBack& found = player.state<FoundBack>();
        // Rolls over on access, so no tick at midnight is needed: a record of any other day is
        // replaced by one of today with no groups in it.
        if (found.day != server().today()) found = {.day = server().today()};
        return found;
    }

    /// The groups that can be found back now.
    std::vector<const Offer*> open(Session& player) const {
        const int64_t level = server().feature<RoleFeature>().get(player, "role_lev");
        const FoundBack& found = foundOf(player);
        std::vector<const Offer*> list;
        for (const Offer& offer : offers()) {
            // A role of level 40 that has found nothing back today gets groups 1, 8, 9, 14 and 19;
            // groups 3, 16 and 20 open at 50, 45 and 55.
            if (level >= offer.level && std::ranges::find(found.groups, offer.group) == found.groups.end())
                list.push_back(&offer);
        }
        return list;
    }

    const Offer* offerOf(Session& player, uint32_t group) const {
        // Searches the open groups rather than the whole table, so a group that is unknown, above
        // the role's level or already found back today gives null alike.
        for (const Offer* offer : open(player)) {
            if (static_cast<uint32_t>(offer->group) == group) return offer;
        }
        return nullptr;
    }

    void findBack(Session& player, const std::vector<const Offer*>& chosen, bool forGold) {
        // An empty list comes from the requests for all groups when none is open, a null from a
        // request for one group that is not open. Refusing both here lets the loops below
        // dereference each offer.
        if (chosen.empty() || std::ranges::find(chosen, nullptr) != chosen.end()) {
            return player.notify("没有可找回的奖励");
        }
        int64_t price = 0;
        config::Gains gains;
        for (const Offer* offer : chosen) {
            // For all five groups of that level 40 role the price is 50 + 80 + 60 + 40 + 30 = 260;
            // a free find-back stays at 0.
            price += forGold ? offer->gold : 0;
            const config::Gains some = findBackFeatureGainsOf(forGold ? offer->full : offer->part);
            gains.insert(gains.end(), some.begin(), some.end());
        }
        const config::Losses cost =
            forGold ? config::Losses{{.base_id = kFindBackGold, .num = price}} : config::Losses{};
        // Checked for all the chosen groups together and before any payment, so a lack of room
        // costs nothing and leaves every group open.
        if (!BagFeature::hasRoom(player, gains, cost)) return player.notify(BagFeature::kNoRoom);
        BagFeature& bag = server().feature<BagFeature>();
        // The last step that can refuse: the groups are marked only once the price is paid. A free
        // find-back skips `pay` altogether.
        if (forGold && !bag.pay(player, cost)) return player.notify("元宝不足");
        FoundBack& found = foundOf(player);
        // Must come before `sendList`, which asks `open` again and would otherwise still offer
        // these groups.
        for (const Offer* offer : chosen) found.groups.push_back(offer->group);
        bag.give(player, gains);
        sendList(player);
    }

    // With no group left open the list still goes out, empty.
    void sendList(Session& player) const {
        proto::U21101 list;
        for (const Offer* offer : open(player)) {
            list.list.push_back({.group = static_cast<uint32_t>(offer->group),
                                 .gold = offer->gold,
                                 .item_gold = offer->full,
                                 .item = offer->part});
        }
        player.send(list);
    }
};

const GameFeature::Registration<FindBackFeature> kFindBackFeatureRegistration;

}  // namespace
}  // namespace devserver
