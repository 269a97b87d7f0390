// The player market: one market for the whole server, seeded with the wares of the made-up players. A purchase checks
// that the listing is still there and unexpired, that it is not the buyer's own and that the buyer has the room and the
// yuanbao; the seller is paid by mail, and the buyer is sent the category it looks at again, without what it bought. A
// sale checks the bag copy, its binding and count, the price and the seller's number of listings; withdrawing,
// relisting and shouting check that the listing is the player's own, and a withdrawal that the bag has room.
#include <algorithm>
#include <map>
#include <set>

#include "data/cfg/ItemData.h"
#include "data/cfg/MarketData.h"
#include "data/cfg/MiscData.h"
#include "data/proto/proto_100.h"
#include "data/proto/proto_113.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/MadeUpPlayers.h"
#include "devserver/features/MailFeature.h"
#include "devserver/game/GameFeature.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

constexpr uint32_t kListingSeconds = 24 * 3600;
constexpr uint32_t kShoutRest = 300;
constexpr int kAllCategory = 101;
constexpr int kOtherCategory = 701;
constexpr int kGoldItem = 1;
constexpr uint8_t kDone = 1;
constexpr uint8_t kRefused = 0;
constexpr uint16_t kShoutNotice = 52;
constexpr int kMarketHandler = 3;

struct Ware {
    uint32_t base_id;
    uint16_t quantity;
    uint32_t price;
};
/// What each made-up player puts up, for a day less an hour for each ware before it.
constexpr Ware kWares[] = {{7010101, 1, 88},  {7010201, 1, 260}, {8210101, 1, 120},
                           {8250104, 1, 999}, {3400001, 20, 5},  {4000011, 10, 12}};
constexpr size_t kSellersSeeded = 4;

struct Listing {
    proto::MarketListing shown;
    uint32_t lastShout = 0;
};

bool names(const config::MarketCategoryRow& row, int type) {
    return std::ranges::find(row.item, type) != row.item.end();
}

/// Whether the category holds items of that type: its own row's types, every type for "all" of a big category, and
/// for "other" also those that no other row names.
bool inCategory(int key, int type) {
    if (key == kAllCategory) return true;
    const auto& rows = config::MarketData.DATA1;
    const config::MarketCategoryRow* row = rows.find(key);
    if (row && names(*row, type)) return true;
    return key == kOtherCategory && std::ranges::none_of(rows, [type](const auto& entry) {
               return entry.first != kAllCategory && entry.first != kOtherCategory && names(entry.second, type);
           });
}

}  // namespace

class MarketFeature final : public GameFeature {
    void init() override {
        handle(&MarketFeature::onCategory);
        handle(&MarketFeature::onOwn);
        handle(&MarketFeature::onSell);
        handle(&MarketFeature::onWithdraw);
        handle(&MarketFeature::onRelist);
        handle(&MarketFeature::onShout);
        handle(&MarketFeature::onBuy);
        handle(&MarketFeature::onOne);
    }

    void onCategory(Session& player, const proto::P11300& request) {
        seed(player);
        _looksAt[player.role().id] = request.type;
        sendCategory(player, request.type);
    }

    void sendCategory(Session& player, uint16_t category) {
        // The reply's type is one byte: a key above 255 does not fit, which the client tolerates.
        proto::U11301 reply{.type = static_cast<uint8_t>(category)};
        const uint32_t now = static_cast<uint32_t>(server().now());
        for (const Listing& listing : _listings) {
            const config::ItemRow* row = config::ItemData.DATA1.find(static_cast<int>(listing.shown.base_id));
            if (listing.shown.end_ts > now && row && inCategory(category, row->type)) {
                reply.items.push_back(listing.shown);
            }
        }
        player.send(reply);
    }

    void onOwn(Session& player, const proto::P11302&) { sendOwn(player); }

    void onSell(Session& player, const proto::P11304& request) {
        const proto::ItemEntry* copy = BagFeature::findCopy(player, request.id);
        const auto own =
            std::ranges::count_if(_listings, [&](const Listing& l) { return l.shown.rid == player.role().id; });
        if (!copy || copy->bind != 0) return refuse(player, "该物品不能出售");
        if (request.quantity < 1 || request.quantity > copy->quantity) return refuse(player, "出售数量不正确");
        if (request.price < 2) return refuse(player, "出售单价不能低于2元宝");
        if (own >= config::MiscData.DATA1.market_max_sale.value) return refuse(player, "上架数量已达上限");
        proto::MarketListing shown{.rid = player.role().id,
                                   .index = ++_lastIndex,
                                   .end_ts = static_cast<uint32_t>(server().now()) + kListingSeconds,
                                   .price = request.price,
                                   .base_id = copy->base_id,
                                   .bind = copy->bind,
                                   .quantity = request.quantity,
                                   .lev = copy->lev,
                                   .exattr = copy->exattr};
        BagFeature::takeFromCopy(player, request.id, request.quantity);
        _listings.push_back({std::move(shown)});
        player.send(proto::U11311{kDone});
        sendOwn(player);
    }

    void onWithdraw(Session& player, const proto::P11305& request) {
        Listing* listing = ownListing(player, request.index);
        if (!listing) return refuse(player, "该物品已不在市场");
        const proto::MarketListing& shown = listing->shown;
        const config::Gains goods{{static_cast<int>(shown.base_id), shown.bind, shown.quantity}};
        if (!BagFeature::hasRoom(player, goods)) return refuse(player, BagFeature::kNoRoom);
        server().feature<BagFeature>().give(player, goods);
        std::erase_if(_listings, [&](const Listing& l) { return &l == listing; });
        player.send(proto::U11311{kDone});
        sendOwn(player);
    }

    void onRelist(Session& player, const proto::P11306& request) {
        Listing* listing = ownListing(player, request.index);
        const uint32_t now = static_cast<uint32_t>(server().now());
        if (!listing || listing->shown.end_ts > now) return refuse(player, "该物品无需重新上架");
        listing->shown.end_ts = now + kListingSeconds;
        player.send(proto::U11311{kDone});
        sendOwn(player);
    }

    void onShout(Session& player, const proto::P11307& request) {
        Listing* listing = ownListing(player, request.index);
        const uint32_t now = static_cast<uint32_t>(server().now());
        if (!listing || listing->shown.end_ts <= now) return refuse(player, "该物品不能吆喝");
        if (listing->lastShout != 0 && now - listing->lastShout <= kShoutRest) return refuse(player, "吆喝太频繁了");
        listing->lastShout = now;
        const proto::MarketListing& shown = listing->shown;
        const config::ItemRow* row = config::ItemData.DATA1.find(static_cast<int>(shown.base_id));
        const int category = row ? categoryOf(row->type) : kAllCategory;
        // The notice's last slot becomes the link that opens the market on this listing.
        const proto::U10005 shout{
            .notice_id = kShoutNotice,
            .msg = fmt::format("{{str,{}}}{{str,{}}}{{num,{}}}{{handle,{}}}{{str,{}}}{{num,{}}}{{num,{}}}",
                               player.role().name, row ? row->name : "宝物", shown.quantity, kMarketHandler, shown.rid,
                               shown.index, category)};
        for (Session* each : server().players()) each->send(shout);
        player.send(proto::U11311{kDone});
    }

    void onBuy(Session& buyer, const proto::P11308& request) {
        const auto found = std::ranges::find_if(
            _listings, [&](const Listing& l) { return l.shown.rid == request.rid && l.shown.index == request.index; });
        const uint32_t now = static_cast<uint32_t>(server().now());
        if (found == _listings.end() || found->shown.end_ts <= now) return refuse(buyer, "该物品已被买走");
        const proto::MarketListing shown = found->shown;
        if (shown.rid == buyer.role().id) return refuse(buyer, "不能购买自己上架的物品");
        const config::Gains goods{{static_cast<int>(shown.base_id), shown.bind, shown.quantity}};
        if (!BagFeature::hasRoom(buyer, goods)) return refuse(buyer, BagFeature::kNoRoom);
        const int64_t total = int64_t{shown.price} * shown.quantity;
        RoleFeature& roles = server().feature<RoleFeature>();
        if (roles.get(buyer, "assets_gold") < total) return refuse(buyer, "元宝不足");
        roles.add(buyer, "assets_gold", -total);
        _listings.erase(found);
        server().feature<BagFeature>().give(buyer, goods);
        buyer.send(proto::U11311{kDone});
        if (const auto looked = _looksAt.find(buyer.role().id); looked != _looksAt.end()) {
            sendCategory(buyer, looked->second);
        }
        // A seller who is online sees the sale leave its own listings at once.
        if (Session* seller = server().findPlayer(shown.rid)) sendOwn(*seller);
        if (server().store().roles.find(shown.rid)) {
            server().feature<MailFeature>().deliver(
                shown.rid, {.from_name = "市场",
                            .subject = "物品售出",
                            .content = "你上架的物品已售出，元宝请查收。",
                            .items = {{kGoldItem, 0, static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX)), {}}}});
        }
    }

    void onOne(Session& player, const proto::P11309& request) {
        proto::U11310 reply;
        for (const Listing& listing : _listings) {
            if (listing.shown.rid == request.rid && listing.shown.index == request.index) {
                reply.items.push_back(listing.shown);
            }
        }
        player.send(reply);
    }

    void refuse(Session& player, std::string_view why) {
        player.notify(why);
        player.send(proto::U11311{kRefused});
    }

    void sendOwn(Session& player) {
        proto::U11303 reply;
        for (const Listing& listing : _listings) {
            if (listing.shown.rid == player.role().id) reply.items.push_back(listing.shown);
        }
        player.send(reply);
    }

    Listing* ownListing(const Session& player, uint32_t index) {
        const auto found = std::ranges::find_if(
            _listings, [&](const Listing& l) { return l.shown.rid == player.role().id && l.shown.index == index; });
        return found == _listings.end() ? nullptr : &*found;
    }

    /// The sub-category that names the type, else "other".
    static int categoryOf(int type) {
        for (const auto& [key, row] : config::MarketData.DATA1) {
            if (key % config::kMarketCategoryBase != 1 && std::ranges::find(row.item, type) != row.item.end())
                return key;
        }
        return kOtherCategory;
    }

    /// The made-up players of the player's server put up their wares once.
    void seed(const Session& player) {
        const uint32_t srvId = player.role().srvId;
        if (!_seeded.insert(srvId).second) return;
        const std::vector<MadeUpPlayer> sellers = madeUpPlayers(server(), srvId);
        const uint32_t now = static_cast<uint32_t>(server().now());
        for (size_t s = 0; s < std::min(sellers.size(), kSellersSeeded); ++s) {
            for (size_t w = 0; w < std::size(kWares); ++w) {
                const Ware& ware = kWares[(s + w) % std::size(kWares)];
                if (!config::ItemData.DATA1.find(static_cast<int>(ware.base_id))) continue;
                _listings.push_back({{.rid = sellers[s].rid,
                                      .index = ++_lastIndex,
                                      .end_ts = now + kListingSeconds - static_cast<uint32_t>(w * 3600),
                                      .price = ware.price + static_cast<uint32_t>(s),
                                      .base_id = ware.base_id,
                                      .quantity = ware.quantity}});
            }
        }
    }

    std::vector<Listing> _listings;
    std::map<Int64, uint16_t> _looksAt;  ///< The category that each role asked for last.
    std::set<uint32_t> _seeded;
    uint32_t _lastIndex = 0;
};

namespace {
const GameFeature::Registration<MarketFeature> kMarketFeatureRegistration;
}  // namespace

}  // namespace devserver
