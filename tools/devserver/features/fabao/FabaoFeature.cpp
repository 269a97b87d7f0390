// The magic artefacts. A role claims an artefact once its first row's condition holds, then feeds it one cost of its
// current row at a time: each feed adds experience, a full bar lights the next star, and the step's last star leads
// to the next step's first row, up to the artefact's one row without a cost. The role wears one claimed artefact, an
// attribute that the players around see change. A veteran starts with the first artefact claimed and worn, the
// second claimable, and essence for many feeds.
#include <algorithm>

#include "data/cfg/FaqiData.h"
#include "data/proto/proto_213.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/ladder/LadderState.h"
#include "devserver/game/GameFeature.h"
#include "devserver/game/GameServer.h"
#include "devserver/world/Conditions.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

constexpr std::string_view kWorn = "faqi_id";
/// What one feed adds to the bar.
constexpr uint32_t kFeedExp = 3;

struct Artefact {
    int id = 0;
    int step = 1;
    int star = 0;
    int64_t exp = 0;
    FIELDS(id, step, star, exp)
};

struct Artefacts {
    static constexpr std::string_view kKey = "faqi";

    std::vector<Artefact> owned;
    bool isStarted = false;
    FIELDS(owned, isStarted)

    Artefact* find(int64_t id) {
        const auto found = std::ranges::find(owned, id, &Artefact::id);
        return found == owned.end() ? nullptr : &*found;
    }
};

constexpr Artefact kVeteranArtefact{.id = 1, .step = 1, .star = 2, .exp = 4};
constexpr config::ItemAmount kVeteranStock[] = {{4110801, 1, 60}};

proto::FaqiRecord recordOf(const Artefact& artefact) {
    return {proto::fit(artefact.id), proto::fit(artefact.step), proto::fit(artefact.star), proto::fit(artefact.exp)};
}

class FabaoFeature final : public GameFeature {
    void init() override {
        handle(&FabaoFeature::onList);
        handle(&FabaoFeature::onFeedOrClaim);
        handle(&FabaoFeature::onWear);
        if (!server().options().veteran) return;
        auto& stock = bag().veteranStock;
        stock.insert(stock.end(), std::begin(kVeteranStock), std::end(kVeteranStock));
    }

    /// A veteran's start is given at the first request, once the role's attributes stand.
    Artefacts& artefactsOf(Session& player) {
        Artefacts& artefacts = player.state<Artefacts>();
        if (std::exchange(artefacts.isStarted, true) || !server().options().veteran) return artefacts;
        artefacts.owned.push_back(kVeteranArtefact);
        roles().set(player, kWorn, kVeteranArtefact.id);
        return artefacts;
    }

    BagFeature& bag() const { return server().feature<BagFeature>(); }
    RoleFeature& roles() const { return server().feature<RoleFeature>(); }

    void onList(Session& player, const proto::P21301&) {
        proto::U21302 list;
        for (const Artefact& artefact : artefactsOf(player).owned) list.list.push_back(recordOf(artefact));
        player.send(list);
    }

    void onFeedOrClaim(Session& player, const proto::P21303& request) {
        if (!config::FaqiData.DATA2.contains(request.id)) return player.notify("没有这件法器");
        Artefacts& artefacts = artefactsOf(player);
        if (Artefact* artefact = artefacts.find(request.id)) return feed(player, *artefact);
        const config::FaqiStar* first = config::FaqiData.findStar(request.id, 1, 0);
        if (!first) return player.notify("没有这件法器");
        if (!meets(player, first->condition))
            return player.notify(first->cond_desc.empty() ? "未满足激活条件" : first->cond_desc);
        artefacts.owned.push_back({.id = request.id});
        player.send(proto::U21304{request.id, 1, 0, 0});
    }

    /// A ladder condition counts the ladder's wins against `target`, or with `target` 0 its fights against
    /// `target_value`; a condition of any other kind is never met.
    bool meets(Session& player, const config::Conditions& conditions) const {
        for (const config::Condition& condition : conditions) {
            if (condition.label == "lev") continue;
            if (condition.label != "ladder") return false;
            const LadderRecord& ladder = server().feature<LadderFeature>().recordOf(player);
            if (condition.target != 0 ? ladder.succ < static_cast<uint32_t>(condition.target)
                                      : ladder.totle < static_cast<uint32_t>(condition.target_value)) {
                return false;
            }
        }
        return roles().get(player, "role_lev") >= levelNeeded(conditions);
    }

    void feed(Session& player, Artefact& artefact) {
        const config::FaqiStar* row = config::FaqiData.findStar(artefact.id, artefact.step, artefact.star);
        const config::ItemAmount* cost = row ? row->feedCost() : nullptr;
        if (!cost) return player.notify("法器已达最高阶");
        if (!bag().take(player, config::Losses{*cost})) return player.notify("法器精华不足");
        artefact.exp += kFeedExp;
        if (artefact.exp >= row->exp) {
            // Only the one row passed counts: what is left over starts the next bar.
            artefact.exp -= row->exp;
            if (config::FaqiData.findStar(artefact.id, artefact.step, artefact.star + 1)) {
                ++artefact.star;
            } else {
                ++artefact.step;
                artefact.star = 0;
            }
            const config::FaqiStar* next = config::FaqiData.findStar(artefact.id, artefact.step, artefact.star);
            if (!next || !next->feedCost()) artefact.exp = 0;
        }
        const proto::FaqiRecord record = recordOf(artefact);
        player.send(proto::U21304{record.id, record.step, record.star, record.exp});
    }

    void onWear(Session& player, const proto::P21305& request) {
        if (!artefactsOf(player).find(request.id)) return player.notify("法器尚未激活");
        roles().set(player, kWorn, request.id);
    }
};

const GameFeature::Registration<FabaoFeature> kFabaoFeatureRegistration;

}  // namespace
}  // namespace devserver
