// The payment endpoints of the web service: the status script that the client polls after a purchase, the trades
// that the channels' payment managers register, the purchase reports, the channel's notice that a purchase was paid
// (which the desktop kit sends in place of a channel), and the exchange of a channel's login token. Every request is
// checked against its sign and its time, and every client holds the web key: so a request that opens a trade or
// credits a purchase must also carry the proof of the account's login, and only what the payment step marked as paid
// is ever credited. The price of a purchase always comes from the server's own tier table, never from what the client
// sent; and an order is credited once, however often it is reported.
#include <fmt/format.h>

#include "devserver/Server.h"
#include "devserver/features/ChargeFeature.h"
#include "devserver/features/Game.h"
#include "engine/base/Strings.h"
#include "engine/io/Encoding.h"
#include "native/Secrets.h"

namespace devserver {
namespace {

using engine::Json;
using native::Form;

/// Where the client's setting "PayPhp" points on the development server.
constexpr const char* kStatusPath = "/pay_status.php";
constexpr size_t kLongestToken = 64;
/// How far the time of a request may be from the server's clock, either way.
constexpr int64_t kMostClockSkew = 600;
/// A trade's key is its notify id, which is all that the channel's word names: so it cannot be guessed.
constexpr size_t kTradeKeyBytes = 16;
/// A role's trades that wait for their payment, and its paid orders that wait for their report: the oldest trade
/// goes when a role opens more, and so does the oldest payment without the account's proof, while a proven payment
/// past the limit is refused, so that no client can fill the memory.
constexpr size_t kMostOpenTrades = 16;
constexpr size_t kMostUnreportedPayments = 64;
constexpr size_t kMostUnprovenPayments = 16;

const std::initializer_list<std::string_view> kTradeFields = {"cid",        "srv_id",   "account",
                                                              "product_id", "order_id", "time"};

Json refused() {
    return Json::Members{{"ref", 0}};
}

/// A channel's login token or order id: plain characters, so that nothing of it reads as anything else.
bool isPlainToken(std::string_view text) {
    if (text.empty() || text.size() > kLongestToken) return false;
    return std::ranges::all_of(
        text, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.'; });
}

std::string idText(Int64 id) {
    return fmt::format("{}{}", id.high, id.low);
}

/// A role's payments that the channel has confirmed and that wait for their report, oldest first: kept in the role's
/// file, so that a restart between the payment and its report loses nothing paid.
struct PaidOrders {
    static constexpr std::string_view kKey = "paidOrders";

    struct Paid {
        std::string order;  ///< The kit's own order id, or a trade's notify id.
        int tier = 0;
        bool proven = false;  ///< Paid with the proof of the role's account, and so in its balance.
        FIELDS(order, tier, proven)
    };
    std::vector<Paid> orders;
    FIELDS(orders)
};

class PayFeature final : public Feature {
public:
    explicit PayFeature(Server& server) : _server(server), _game(server.feature<Game>()) {
        WebServer& web = server.web();
        web.addAction("login_sdk", [this](const WebRequest& request) { return exchangeToken(request.form); });
        web.addAction("sdk_trade", [this](const WebRequest& request) { return trade(request); });
        web.addAction("sdk_pay", [this](const WebRequest& request) { return report(request); });
        web.addAction("kit_pay", [this](const WebRequest& request) { return paid(request); });
        web.addPage(kStatusPath, [this](const WebRequest& request) { return WebReply{status(request).dump()}; });
    }

private:
    /// A trade that waits for its payment: the role and the tier. Its payment is credited as the channel confirms it.
    struct Trade {
        Int64 role;
        int tier = 0;
        uint64_t serial = 0;  ///< Which was opened first.
        bool paid = false;
    };
    using Paid = PaidOrders::Paid;

    /// The role's payment of that order; payments are kept by role, so that two clients' kits that number their
    /// orders alike do not meet.
    static const Paid* findPaid(Role& role, std::string_view order) {
        const std::vector<Paid>& orders = role.state<PaidOrders>().orders;
        const auto found = std::ranges::find(orders, order, &Paid::order);
        return found == orders.end() ? nullptr : &*found;
    }

    ChargeFeature& charge() { return _game.gameServer().feature<ChargeFeature>(); }

    /// The account's role on that server; the account is always among the signed fields.
    Role* roleOf(const Form& form) {
        // No account has a longer name, and none is looked for.
        if (form.get("account").size() > AccountService::kMaxNameBytes) return nullptr;
        const uint32_t srvId = engine::parseNumber<uint32_t>(form.get("srv_id")).value_or(0);
        for (Role* role : _game.gameServer().store().roles.ofAccount(form.get("account"))) {
            if (role->srvId == srvId) return role;
        }
        return nullptr;
    }

    /// Within the allowed skew of the server's clock.
    bool isTimely(const Form& form) {
        const std::optional<int64_t> time = engine::parseNumber<int64_t>(form.get("time"));
        return time && std::abs(*time - int64_t{_game.gameServer().store().now()}) <= kMostClockSkew;
    }

    /// The request carries what the account's login gave, in "openkey"; a failure counts against its sender.
    bool isProven(const WebRequest& request) {
        return _game.accounts().proves(request.form.get("account"), request.form.get("openkey"));
    }

    Role* roleByIdText(std::string_view text) {
        for (Role* role : _game.gameServer().store().roles.all()) {
            if (idText(role->id) == text) return role;
        }
        return nullptr;
    }

    Json exchangeToken(const Form& form) {
        if (!_server.isSigned(form, {"cid", "session", "time"}) || !isPlainToken(form.get("session"))) return refused();
        // The desktop kit's token is the account itself.
        return Json::Members{{"ref", 1}, {"account", form.get("session")}};
    }

    Json trade(const WebRequest& request) {
        const Form& form = request.form;
        if (!_server.isSigned(form, kTradeFields) || !isTimely(form) || !isProven(request)) return refused();
        Role* role = roleOf(form);
        const config::ChargeTier* tier = ChargeFeature::tierByProduct(form.get("product_id"));
        const std::string order = form.get("order_id");
        if (!role || !tier || !isPlainToken(order)) return refused();

        // A payment order id must be the one issued to the role last; a trade of the partner's kit is named by time.
        // A store's token is the store's to check, which this server cannot: such a trade, too, waits for the
        // channel's word that it was paid.
        const std::string& issued = role->state<ChargeFeature::Record>().payId;
        if (order != issued && !engine::parseNumber<int64_t>(order)) return refused();
        dropOldestTradeBeyond(role->id, kMostOpenTrades - 1);
        const std::string key =
            "trade-" + engine::sha256(native::randomBytes(kTradeKeyBytes)).substr(0, 2 * kTradeKeyBytes);
        _trades[key] = {.role = role->id, .tier = tier->index, .serial = ++_lastTrade};
        return Json::Members{{"ref", 1},         {"SandBoxMode", "1"}, {"AuthCode", key},
                             {"notify_id", key}, {"order_id", order},  {"game_sign", fmt::format("sign-{}", key)}};
    }

    void dropOldestUnprovenBeyond(Role& role, size_t most) {
        std::vector<Paid>& orders = role.state<PaidOrders>().orders;
        auto unproven =
            static_cast<size_t>(std::ranges::count_if(unreported(role), [](const Paid& paid) { return !paid.proven; }));
        std::erase_if(orders, [&](const Paid& paid) {
            if (paid.proven || unproven <= most || isCredited(role, paid.order)) return false;
            --unproven;
            return true;
        });
    }

    void dropOldestTradeBeyond(Int64 role, size_t most) {
        std::vector<std::map<std::string, Trade>::iterator> open;
        for (auto trade = _trades.begin(); trade != _trades.end(); ++trade) {
            if (trade->second.role == role) open.push_back(trade);
        }
        std::ranges::sort(open, {}, [](const auto& trade) { return trade->second.serial; });
        for (size_t dropped = 0; open.size() - dropped > most; ++dropped) _trades.erase(open[dropped]);
    }

    Json report(const WebRequest& request) {
        const Form& form = request.form;
        Role* role = roleOf(form);
        if (!role) return refused();
        const std::string order = form.get("orderId");
        // A MyCard payment names its trade, which counts once the channel has said that it was paid; the amount must
        // be the trade's price.
        if (_server.isSigned(form, {"orderId", "account", "amount", "time"})) {
            if (!isTimely(form)) return refused();
            const auto trade = _trades.find(order);
            if (trade == _trades.end() || !trade->second.paid || trade->second.role != role->id) return refused();
            const config::ChargeTier* tier = ChargeFeature::tierByIndex(trade->second.tier);
            if (!tier || form.get("amount") != std::to_string(tier->money)) return refused();
            charge().credit(*role, *tier, order);
            return Json::Members{{"ref", 1}};
        }
        // A store purchase names the product; it counts once the channel has said that it was paid.
        if (_server.isSigned(form, {"orderId", "account", "productId"})) {
            if (!isTimely(form) || !isProven(request)) return refused();
            const config::ChargeTier* tier = ChargeFeature::tierByProduct(form.get("productId"));
            if (!tier) return refused();
            // The iOS store reports under the role's id in place of the order: a paid order of the product that is
            // not credited yet stands for it.
            const std::string paidOrder = order == form.get("rid") ? uncreditedOrder(*role, *tier) : order;
            const Paid* paid = findPaid(*role, paidOrder);
            if (!paid || tier->index != paid->tier) return refused();
            if (charge().credit(*role, *tier, paidOrder) && paid->proven) {
                role->state<ChargeFeature::Record>().balance -= tier->money;
            }
            return Json::Members{{"ref", 1}};
        }
        return refused();
    }

    /// A paid order of the role for the tier that has not been credited; empty when there is none.
    std::string uncreditedOrder(Role& role, const config::ChargeTier& tier) {
        for (const Paid& paid : unreported(role)) {
            if (paid.tier == tier.index) return paid.order;
        }
        return {};
    }

    static bool isCredited(Role& role, std::string_view order) {
        const std::vector<std::string>& credited = role.state<ChargeFeature::Record>().orders;
        return std::ranges::find(credited, order) != credited.end();
    }

    /// The role's paid orders that have not been credited, oldest first.
    static std::vector<Paid> unreported(Role& role) {
        std::vector<Paid> found;
        for (const Paid& paid : role.state<PaidOrders>().orders) {
            if (!isCredited(role, paid.order)) found.push_back(paid);
        }
        return found;
    }

    /// The channel's word that a purchase was paid, under the kit's own order id, or under a trade's notify id.
    Json paid(const WebRequest& request) {
        const Form& form = request.form;
        if (!_server.isSigned(form, {"srv_id", "role", "product_id", "order_id", "time"})) return refused();
        // The notice is signed with the web key alone, which every client holds, and a trade's key goes back to the
        // client that opened it: so no notice proves that anyone paid, and a notice pays at once, as a channel's
        // sandbox does. Only a server for play on one's own machine honours it.
        if (!_server.options().gm) return refused();
        // A trade's key went only to the client that proved the account's login when it opened the trade.
        if (const auto trade = _trades.find(form.get("order_id")); trade != _trades.end()) {
            trade->second.paid = true;
            if (const config::ChargeTier* tier = ChargeFeature::tierByIndex(trade->second.tier)) {
                if (Role* role = _game.gameServer().store().roles.find(trade->second.role)) {
                    charge().credit(*role, *tier, trade->first);
                }
            }
            return Json::Members{{"ref", 1}};
        }
        // A notice that names no trade pays for whatever tier it names.
        if (!isTimely(form)) return refused();
        Role* role = roleByIdText(form.get("role"));
        const config::ChargeTier* tier = ChargeFeature::tierByProduct(form.get("product_id"));
        const std::string order = form.get("order_id");
        if (!role || !tier || !isPlainToken(order)) return refused();
        // An order is paid once, however often its notice comes; one credited already is kept no more.
        if (findPaid(*role, order) || isCredited(*role, order)) return Json::Members{{"ref", 1}};
        std::erase_if(role->state<PaidOrders>().orders,
                      [&](const Paid& paid) { return isCredited(*role, paid.order); });
        // With the proof of the role's account, the payment adds to the role's unspent balance. Without it (the kit
        // of an edition whose player signed in by password has none) it only waits, among a few that make way for
        // newer ones, for a report that proves the account and names its order, so that no other client can fill
        // the role's payments or its balance.
        const bool isProvenPayment =
            !form.get("openkey").empty() && role->account == form.get("account") && isProven(request);
        if (isProvenPayment) {
            const auto proven = std::ranges::count_if(unreported(*role), &Paid::proven);
            if (static_cast<size_t>(proven) >= kMostUnreportedPayments) {
                return refused();
            }
            role->state<ChargeFeature::Record>().balance += tier->money;
        } else {
            dropOldestUnprovenBeyond(*role, kMostUnprovenPayments - 1);
        }
        role->state<PaidOrders>().orders.push_back({.order = order, .tier = tier->index, .proven = isProvenPayment});
        return Json::Members{{"ref", 1}};
    }

    Json status(const WebRequest& request) {
        const Form& form = request.form;
        if (!_server.isSigned(form, {"orderId", "account", "amount", "coOrderId"}) || !isTimely(form) ||
            !isProven(request)) {
            return refused();
        }
        Role* role = roleOf(form);
        if (!role) return refused();
        ChargeFeature::Record& record = role->state<ChargeFeature::Record>();
        const std::string order = form.get("coOrderId");
        const int64_t amount = engine::parseNumber<int64_t>(form.get("amount")).value_or(0);
        const auto reply = [&](int ref) { return Json(Json::Members{{"amount", record.balance}, {"ref", ref}}); };

        if (std::ranges::find(record.orders, order) != record.orders.end()) return reply(1);
        // A paid purchase is credited from the balance that its payment brought.
        if (const Paid* paid = findPaid(*role, order)) {
            if (const config::ChargeTier* tier = ChargeFeature::tierByIndex(paid->tier)) {
                if (charge().credit(*role, *tier, order) && paid->proven) record.balance -= tier->money;
            }
            return reply(1);
        }
        if (amount == 0) return reply(1);
        // A purchase from the balance alone: a tier of that price, while the balance covers it.
        const config::ChargeTier* tier = ChargeFeature::tierByMoney(amount);
        if (tier && !order.empty() && record.balance >= tier->money && charge().credit(*role, *tier, order)) {
            record.balance -= tier->money;
            return reply(1);
        }
        return reply(0);
    }

    Server& _server;
    Game& _game;
    std::map<std::string, Trade> _trades;
    uint64_t _lastTrade = 0;
};

const FeatureRegistration<PayFeature> kPayFeatureRegistration;

}  // namespace
}  // namespace devserver
