// The shops: pushes every shop's goods list as play begins, and sells from them. A purchase is checked against the
// goods' stock, the bag's room and the shop's currency, charged, and paid out into the bag; limited goods keep what
// each role bought. The forge exchange shop sells its special rows one at a time for forge points, from the row's
// level on.
#include <algorithm>

#include "data/cfg/ItemData.h"
#include "data/cfg/ShopData.h"
#include "data/proto/proto_121.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/game/GameFeature.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

/// The shops whose lists go out as play begins.
constexpr int kPushedShops[] = {1, 2, 3, 4, 5, 6, 8, 9};
constexpr int kGoldShop = 1;
/// The forge exchange shop's kinds, priced in drawing points and in clothes points.
constexpr int kDrawingExchange = 101;
constexpr int kClothesExchange = 102;
/// Goods that carry this badge are sold for a day from the start of play.
constexpr uint8_t kTimedBadge = 3;
constexpr uint32_t kDay = 86400;

struct Purchases {
    static constexpr std::string_view kKey = "shop";

    struct Bought {
        int type = 0;
        int base_id = 0;
        int64_t num = 0;
        FIELDS(type, base_id, num)
    };
    std::vector<Bought> bought;
    FIELDS(bought)

    int64_t of(int type, int baseId) const {
        const auto found = std::ranges::find_if(
            bought, [&](const Bought& each) { return each.type == type && each.base_id == baseId; });
        return found == bought.end() ? 0 : found->num;
    }
    void add(int type, int baseId, int64_t num) {
        const auto found = std::ranges::find_if(
            bought, [&](const Bought& each) { return each.type == type && each.base_id == baseId; });
        if (found == bought.end()) return bought.push_back({type, baseId, num});
        found->num += num;
    }
};

/// A plausible stock for each shop: the goods of the shop table that the item table knows, priced by their colour.
/// Every third is limited, and the gold shop has one offer that runs for a day.
std::vector<proto::ShopGoodsEntry> stockOf(int type, uint32_t now) {
    std::vector<proto::ShopGoodsEntry> list;
    const auto* goods = config::ShopData.DATA1.find(type);
    if (!goods) return list;
    for (const auto& [baseId, row] : *goods) {
        const config::ItemRow* item = config::ItemData.DATA1.find(baseId);
        if (!item) continue;
        proto::ShopGoodsEntry entry{
            .base_id = proto::fit(baseId),
            .bind = uint8_t(type == 2 ? 1 : 0),
            .price = proto::fit(std::max(1, item->color) * (type <= 2 || type == 8 ? 20 : 150))};
        if (list.size() % 3 == 2) entry.limit = 2, entry.left_num = 5;
        if (type == kGoldShop && list.size() == 1) entry.item_type = kTimedBadge, entry.time = now + kDay;
        list.push_back(entry);
    }
    return list;
}

class ShopFeature final : public GameFeature {
    void init() override {
        handle(&ShopFeature::onBuy);
        handle(&ShopFeature::onSimpleBuy);
    }

    void onEnterPlay(Session& player) override {
        for (const int type : kPushedShops) player.send(proto::U12101{proto::fit(type), listOf(player, type)});
    }

    /// The stock as this role sees it, after what it has bought.
    std::vector<proto::ShopGoodsEntry> listOf(const Session& player, int type) const {
        std::vector<proto::ShopGoodsEntry> list = stockOf(type, server().now());
        const Purchases& bought = player.state<Purchases>();
        for (proto::ShopGoodsEntry& entry : list) {
            if (entry.limit == 0) continue;
            entry.left_num = proto::fit(std::max<int64_t>(entry.left_num - bought.of(type, int(entry.base_id)), 0));
        }
        return list;
    }

    void onBuy(Session& player, const proto::P12103& request) {
        if (config::ShopData.special.contains(request.type)) return onExchange(player, request);
        const std::vector<proto::ShopGoodsEntry> list = listOf(player, request.type);
        const auto entry = std::ranges::find(list, request.base_id, &proto::ShopGoodsEntry::base_id);
        const config::ShopTabRow* shop = config::ShopData.tab.find(request.type);
        if (entry == list.end() || !shop || request.num == 0) return refuse(player, "该商品已下架");
        if (entry->limit != 0 && request.num > entry->left_num) return refuse(player, "剩余可购数量不足");
        if (entry->item_type == kTimedBadge && entry->time <= server().now()) return refuse(player, "该商品已过期");

        const config::Gains goods{{int(entry->base_id), entry->bind, request.num}};
        if (!BagFeature::hasRoom(player, goods)) return refuse(player, BagFeature::kNoRoom);

        RoleFeature& roles = server().feature<RoleFeature>();
        const int64_t cost = int64_t{entry->price} * request.num;
        if (roles.get(player, shop->attr) < cost) return refuse(player, shop->desc);
        roles.add(player, shop->attr, -cost);
        server().feature<BagFeature>().give(player, goods);
        if (entry->limit != 0) {
            player.state<Purchases>().add(request.type, int(entry->base_id), request.num);
            player.send(proto::U12102{request.type, entry->base_id, proto::fit(entry->left_num - request.num)});
        }
        player.send(proto::U12104{.res = 1});
    }

    /// The forge exchange shop: one unit of a row of its kind that the role's level reaches, for the kind's points.
    void onExchange(Session& player, const proto::P12103& request) {
        const std::string_view points = forgePointsOf(request.type);
        RoleFeature& roles = server().feature<RoleFeature>();
        const int64_t level = roles.get(player, "role_lev");
        // The request names no row: an item listed twice is sold by its first row that the role's level reaches.
        const config::ShopExchangeRow* row = nullptr;
        bool listed = false;
        for (const config::ShopExchangeRow& each : config::ShopData.special.at(request.type)) {
            if (each.base_id != static_cast<int>(request.base_id)) continue;
            listed = true;
            if (each.limit_lev <= level) {
                row = &each;
                break;
            }
        }
        if (!listed || points.empty()) return refuse(player, "该商品已下架");
        if (request.num != 1) return refuse(player, "每次只能兑换一件");
        if (!row) return refuse(player, "等级不足，无法兑换");
        const config::Gains goods{{row->base_id, row->bind, 1}};
        if (!BagFeature::hasRoom(player, goods)) return refuse(player, BagFeature::kNoRoom);
        if (roles.get(player, points) < row->price) return refuse(player, "积分不足，无法兑换");
        roles.add(player, points, -row->price);
        server().feature<BagFeature>().give(player, goods);
        player.send(proto::U12104{.res = 1});
    }

    /// The points in which an exchange kind is priced; none for another kind.
    static std::string_view forgePointsOf(int kind) {
        if (kind == kDrawingExchange) return "forge_map";
        if (kind == kClothesExchange) return "forge_clothes";
        return {};
    }

    /// Sold at the gold shop's price; the client names none.
    /// The gold shop's goods for yuanbao, with no reply of its own: the same stock and limits as a purchase there.
    void onSimpleBuy(Session& player, const proto::P12105& request) {
        const std::vector<proto::ShopGoodsEntry> list = listOf(player, kGoldShop);
        const auto entry = std::ranges::find(list, request.base_id, &proto::ShopGoodsEntry::base_id);
        if (entry == list.end() || request.num == 0) return player.notify("该商品已下架");
        if (entry->limit != 0 && request.num > entry->left_num) return player.notify("剩余可购数量不足");
        const config::Gains goods{{int(entry->base_id), 0, request.num}};
        if (!BagFeature::hasRoom(player, goods)) return player.notify(BagFeature::kNoRoom);
        RoleFeature& roles = server().feature<RoleFeature>();
        const int64_t cost = int64_t{entry->price} * request.num;
        if (roles.get(player, "assets_gold") < cost) return player.notify("元宝不足");
        roles.add(player, "assets_gold", -cost);
        server().feature<BagFeature>().give(player, goods);
        if (entry->limit != 0) {
            player.state<Purchases>().add(kGoldShop, int(entry->base_id), request.num);
            player.send(proto::U12102{kGoldShop, entry->base_id, proto::fit(entry->left_num - request.num)});
        }
    }

    static void refuse(Session& player, std::string_view why) {
        player.notify(why);
        player.send(proto::U12104{.res = 0});
    }
};

const GameFeature::Registration<ShopFeature> kShopFeatureRegistration;

}  // namespace
}  // namespace devserver
