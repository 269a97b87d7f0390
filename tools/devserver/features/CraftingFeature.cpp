// Crafting at the forge: makes items by the recipes of the crafting table, and smelts bag items into what their rows
// yield; the cost items of the appearance collection go instead into their group's collection, and only once no
// appearance can use them any more. A recipe must exist and be open at the role's level, and its materials must be
// held for every making asked for; every item to smelt must be the role's own, listed once, and smeltable. Nothing
// changes unless all of it holds.
#include <algorithm>
#include <set>

#include "data/cfg/CombineData.h"
#include "data/cfg/ItemData.h"
#include "data/proto/proto_161.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/MailFeature.h"
#include "devserver/features/huanxing/HuanXingFeature.h"
#include "devserver/game/GameFeature.h"
#include "devserver/game/GameServer.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

config::Losses times(const config::Losses& amounts, int count) {
    config::Losses scaled = amounts;
    for (config::ItemAmount& amount : scaled) amount.num *= count;
    return scaled;
}

/// A seasoned role brings spare pieces to the smelting tab: bound pieces of the first tier, as it wears them, which the
/// tab checks at once. (The line pieces of its kit beat what its lines wear, so the tab holds those back.)
constexpr config::ItemAmount kVeteranSpares[] = {{1001001, 1, 1}, {1001002, 1, 1}, {1001003, 1, 1},
                                                 {1001004, 1, 1}, {1001005, 1, 1}, {1001006, 1, 1}};

/// And, by mail since its bag has no room left, bubble fragments for the synthesis tab, bound and unbound, so that the
/// tab's bound-only switch changes what can be made.
constexpr int kBubbleFragment = 4060201;
constexpr config::ItemAmount kVeteranFragments[] = {{kBubbleFragment, 1, 40}, {kBubbleFragment, 0, 60}};

struct Crafting {
    static constexpr std::string_view kKey = "crafting";
    bool mailed = false;
    FIELDS(mailed)
};

class CraftingFeature final : public GameFeature {
    void onEnterPlay(Session& player) override {
        if (!server().options().veteran || std::exchange(player.state<Crafting>().mailed, true)) return;
        proto::MailRecord mail{
            .from_name = "系统", .subject = "熔炉材料", .content = "熔炉可将气泡碎片合成聊天气泡，请查收。"};
        for (const config::ItemAmount& gain : kVeteranFragments) {
            mail.items.push_back(
                {.base_id = gain.base_id, .bind = proto::fit(gain.bind), .quantity = proto::fit(gain.num)});
        }
        server().feature<MailFeature>().deliver(player.role().id, std::move(mail));
    }

    void init() override {
        auto& spares = server().feature<BagFeature>().veteranStock;
        spares.insert(spares.end(), std::begin(kVeteranSpares), std::end(kVeteranSpares));
        handle(&CraftingFeature::onSynthesise);
        handle(&CraftingFeature::onSmelt);
    }

    void onSynthesise(Session& player, const proto::P16106& request) {
        const config::CombineTables::Recipe* recipe = config::CombineData.synthetic.find(request.id);
        if (!recipe || recipe->loss.empty()) return player.notify("没有这个配方");
        if (request.num < 1) return player.notify("合成数量不对");
        if (server().feature<RoleFeature>().get(player, "role_lev") < recipe->limit_lv) {
            return player.notify("等级不足，无法合成");
        }
        auto& bag = server().feature<BagFeature>();
        const config::Losses materials = times(recipe->loss, request.num);
        const config::Gains made = times(recipe->gain, request.num);
        if (!bag.has(player, materials)) return player.notify("材料不足");
        if (!BagFeature::hasRoom(player, made, materials)) return player.notify(BagFeature::kNoRoom);
        bag.take(player, materials);
        bag.give(player, made);
        player.send(proto::U16107{});
    }

    void onSmelt(Session& player, const proto::P16108& request) {
        if (request.items.empty()) return player.notify("请选择要熔炼的物品");
        auto& collection = server().feature<HuanXingFeature>();
        std::set<uint32_t> seen;
        config::Gains yield;
        config::Losses melted;
        std::vector<std::pair<int, int64_t>> spares;  ///< Cost items of the collection, which raise their group.
        for (const proto::ItemIdEntry& entry : request.items) {
            const proto::ItemEntry* copy = BagFeature::findCopy(player, entry.id);
            const config::ItemRow* row = copy ? config::ItemData.DATA1.find(copy->base_id) : nullptr;
            if (!row || !row->smelt || !seen.insert(entry.id).second) return player.notify("该物品无法熔炼");
            if (HuanXingFeature::isCollectionCost(row->base_id)) {
                // Breaking up what could still light or star an appearance is refused.
                if (!collection.isSpareCost(player, row->base_id)) return player.notify("该物品仍可用于激活外观");
                spares.emplace_back(row->base_id, copy->quantity);
            } else {
                yield.push_back({row->smelt->base_id, 0, int64_t{row->smelt->points} * copy->quantity});
            }
            melted.push_back({row->base_id, copy->bind, copy->quantity});
        }
        if (!BagFeature::hasRoom(player, yield, melted)) return player.notify(BagFeature::kNoRoom);
        for (const uint32_t id : seen) {
            const proto::ItemEntry* copy = BagFeature::findCopy(player, id);
            BagFeature::takeFromCopy(player, id, copy->quantity);
        }
        server().feature<BagFeature>().give(player, yield);
        for (const auto& [baseId, count] : spares) collection.addCollectionExp(player, baseId, count);
        player.send(proto::U16109{});
    }
};

const GameFeature::Registration<CraftingFeature> kCraftingFeatureRegistration;

}  // namespace
}  // namespace devserver
