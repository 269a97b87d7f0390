// The player market: one market for the whole server, seeded with the wares of the made-up players. A purchase checks
// that the listing is still there and unexpired, that it is not the buyer's own and that the buyer has the room and the
// yuanbao; the seller is paid by mail, and the buyer is sent the category it looks at again, without what it bought. A
// sale checks the bag copy, its binding and count, the price and the seller's number of listings; withdrawing,
// relisting and shouting check that the listing is the player's own, and a withdrawal that the bag has room.
//
// A player's listings are kept with its role, in the file that holds the bag they came from, so that a stop loses
// neither; the market is what the roles list. The made-up players' wares live only while the server runs.
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <utility>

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
    FIELDS(shown, lastShout)
};

/// A seller's own listings, expired ones too, until they are sold or taken back.
struct MarketListings {
    static constexpr std::string_view kKey = "market";

    std::vector<Listing> listings;
    uint32_t lastIndex = 0;  ///< With the seller's id, an index names one listing.
    FIELDS(listings, lastIndex)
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
        forEachListing([&](const Listing& listing) {
            const config::ItemRow* row = config::ItemData.DATA1.find(static_cast<int>(listing.shown.base_id));
            if (listing.shown.end_ts > now && row && inCategory(category, row->type)) {
                reply.items.push_back(listing.shown);
            }
        });
        player.send(reply);
    }

    void onOwn(Session& player, const proto::P11302&) { sendOwn(player); }

    void onSell(Session& player, const proto::P11304& request) {
        const proto::ItemEntry* copy = BagFeature::findCopy(player, request.id);
        MarketListings& own = player.state<MarketListings>();
        if (!copy || copy->bind != 0) return refuse(player, "该物品不能出售");
        if (request.quantity < 1 || request.quantity > copy->quantity) return refuse(player, "出售数量不正确");
        if (request.price < 2) return refuse(player, "出售单价不能低于2元宝");
        if (std::cmp_greater_equal(own.listings.size(), config::MiscData.DATA1.market_max_sale.value))
            return refuse(player, "上架数量已达上限");
        proto::MarketListing shown{.rid = player.role().id,
                                   .index = ++own.lastIndex,
                                   .end_ts = static_cast<uint32_t>(server().now()) + kListingSeconds,
                                   .price = request.price,
                                   .base_id = copy->base_id,
                                   .bind = copy->bind,
                                   .quantity = request.quantity,
                                   .lev = copy->lev,
                                   .exattr = copy->exattr};
        BagFeature::takeFromCopy(player, request.id, request.quantity);
        own.listings.push_back({std::move(shown)});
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
        std::erase_if(player.state<MarketListings>().listings, [&](const Listing& l) { return &l == listing; });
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

    /// The seller's file and the buyer's change: each side's file is written as it gives, before the other side
    /// receives. The seller's gives up the listing, then the buyer's the price; the goods and the seller's mail follow.
    void onBuy(Session& buyer, const proto::P11308& request) {
        std::vector<Listing>* listings = listingsOf(request.rid);
        const auto found =
            listings ? std::ranges::find(*listings, request.index, byIndex) : std::vector<Listing>::iterator();
        const uint32_t now = static_cast<uint32_t>(server().now());
        if (!listings || found == listings->end() || found->shown.end_ts <= now) return refuse(buyer, "该物品已被买走");
        const Listing sold = *found;
        const proto::MarketListing& shown = sold.shown;
        if (shown.rid == buyer.role().id) return refuse(buyer, "不能购买自己上架的物品");
        const config::Gains goods{{static_cast<int>(shown.base_id), shown.bind, shown.quantity}};
        if (!BagFeature::hasRoom(buyer, goods)) return refuse(buyer, BagFeature::kNoRoom);
        const int64_t total = int64_t{shown.price} * shown.quantity;
        RoleFeature& roles = server().feature<RoleFeature>();
        if (roles.get(buyer, "assets_gold") < total) return refuse(buyer, "元宝不足");

        Store& store = server().store();
        Role* seller = store.roles.find(shown.rid);
        const auto position = found - listings->begin();
        listings->erase(found);
        if (seller && !store.saveNow(*seller)) {
            listings->insert(listings->begin() + position, sold);
            return refuse(buyer, Session::kNotSaved);
        }
        roles.add(buyer, "assets_gold", -total);
        if (!store.saveNow(buyer.role())) {
            roles.add(buyer, "assets_gold", total);
            // The seller's file is written with the listing again at the next save.
            listings->insert(listings->begin() + position, sold);
            return refuse(buyer, Session::kNotSaved);
        }
        server().feature<BagFeature>().give(buyer, goods);
        buyer.send(proto::U11311{kDone});
        if (const auto looked = _looksAt.find(buyer.role().id); looked != _looksAt.end()) {
            sendCategory(buyer, looked->second);
        }
        // A seller who is online sees the sale leave its own listings at once.
        if (Session* online = server().findPlayer(shown.rid)) sendOwn(*online);
        if (seller) {
            server().feature<MailFeature>().deliver(
                shown.rid, {.from_name = "市场",
                            .subject = "物品售出",
                            .content = "你上架的物品已售出，元宝请查收。",
                            .items = {{kGoldItem, 0, static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX)), {}}}});
        }
    }

    void onOne(Session& player, const proto::P11309& request) {
        proto::U11310 reply;
        if (std::vector<Listing>* listings = listingsOf(request.rid)) {
            const auto found = std::ranges::find(*listings, request.index, byIndex);
            if (found != listings->end()) reply.items.push_back(found->shown);
        }
        player.send(reply);
    }

    void refuse(Session& player, std::string_view why) {
        player.notify(why);
        player.send(proto::U11311{kRefused});
    }

    void sendOwn(Session& player) {
        proto::U11303 reply;
        for (const Listing& listing : player.state<MarketListings>().listings) reply.items.push_back(listing.shown);
        player.send(reply);
    }

    static Listing* ownListing(Session& player, uint32_t index) {
        std::vector<Listing>& own = player.state<MarketListings>().listings;
        const auto found = std::ranges::find(own, index, byIndex);
        return found == own.end() ? nullptr : &*found;
    }

    /// A stored role's listings, or a made-up player's; none for anyone else.
    std::vector<Listing>* listingsOf(Int64 rid) {
        if (Role* role = server().store().roles.find(rid)) return &role->state<MarketListings>().listings;
        const auto madeUp = _madeUp.find(rid);
        return madeUp == _madeUp.end() ? nullptr : &madeUp->second;
    }

    void forEachListing(const std::function<void(const Listing&)>& each) {
        for (const auto& [rid, listings] : _madeUp) std::ranges::for_each(listings, each);
        for (Role* role : server().store().roles.all())
            std::ranges::for_each(role->state<MarketListings>().listings, each);
    }

    static constexpr auto byIndex = [](const Listing& listing) { return listing.shown.index; };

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
                _madeUp[sellers[s].rid].push_back({{.rid = sellers[s].rid,
                                                    .index = ++_lastIndex,
                                                    .end_ts = now + kListingSeconds - static_cast<uint32_t>(w * 3600),
                                                    .price = ware.price + static_cast<uint32_t>(s),
                                                    .base_id = ware.base_id,
                                                    .quantity = ware.quantity}});
            }
        }
    }

    std::map<Int64, std::vector<Listing>> _madeUp;  ///< The made-up players' wares, by seller.
    std::map<Int64, uint16_t> _looksAt;             ///< The category that each role asked for last.
    std::set<uint32_t> _seeded;
    uint32_t _lastIndex = 0;  ///< Of the made-up players' wares.
};

namespace {
const GameFeature::Registration<MarketFeature> kMarketFeatureRegistration;
}  // namespace

}  // namespace devserver
