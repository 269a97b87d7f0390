// The payment endpoints of the web service: the status script that the client polls after a purchase, the trades
// that the channels' payment managers register, the purchase reports, the channel's notice that a purchase was paid
// (which the desktop kit sends in place of a channel), and the exchange of a channel's login token. Every request is
// checked against its sign; the price of a purchase always comes from the server's own tier table, never from what
// the client sent; and an order is credited once, however often it is reported.
#include <fmt/format.h>

#include "devserver/Server.h"
#include "devserver/features/ChargeFeature.h"
#include "devserver/features/Game.h"
#include "engine/base/Strings.h"

namespace devserver {
namespace {

using engine::Json;
using native::Form;

/// Where the client's setting "PayPhp" points on the development server.
constexpr const char* kStatusPath = "/pay_status.php";
constexpr size_t kLongestToken = 64;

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

class PayFeature final : public Feature {
public:
    explicit PayFeature(Server& server) : _server(server), _game(server.feature<Game>()) {
        WebServer& web = server.web();
        web.addAction("login_sdk", [this](const WebRequest& request) { return exchangeToken(request.form); });
        web.addAction("sdk_trade", [this](const WebRequest& request) { return trade(request.form); });
        web.addAction("sdk_pay", [this](const WebRequest& request) { return report(request.form); });
        web.addAction("kit_pay", [this](const WebRequest& request) { return paid(request.form); });
        web.addPage(kStatusPath, [this](const WebRequest& request) { return WebReply{status(request.form).dump()}; });
    }

private:
    /// A trade that waits for its payment: the role, the tier and the order that the channel pays under.
    struct Trade {
        Int64 role;
        int tier = 0;
    };

    ChargeFeature& charge() { return _game.gameServer().feature<ChargeFeature>(); }

    /// The account's role on that server; the account is always among the signed fields.
    Role* roleOf(const Form& form) {
        const uint32_t srvId = engine::parseNumber<uint32_t>(form.get("srv_id")).value_or(0);
        for (Role* role : _game.gameServer().store().roles.ofAccount(form.get("account"))) {
            if (role->srvId == srvId) return role;
        }
        return nullptr;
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

    Json trade(const Form& form) {
        if (!_server.isSigned(form, kTradeFields)) return refused();
        Role* role = roleOf(form);
        const config::ChargeTier* tier = ChargeFeature::tierByProduct(form.get("product_id"));
        const std::string order = form.get("order_id");
        if (!role || !tier || !isPlainToken(order)) return refused();

        // A store's finished purchase comes with its token, and is credited at once.
        if (!form.get("token").empty()) {
            charge().credit(*role, *tier, "store-" + order);
            return Json::Members{{"ref", 1}};
        }
        // A payment order id must be the one issued to the role last; a trade of the partner's kit is named by time.
        const std::string& issued = role->state<ChargeFeature::Record>().payId;
        if (order != issued && !engine::parseNumber<int64_t>(order)) return refused();
        const std::string key = fmt::format("trade-{}", ++_lastTrade);
        _trades[key] = {role->id, tier->index};
        return Json::Members{{"ref", 1},         {"SandBoxMode", "1"}, {"AuthCode", key},
                             {"notify_id", key}, {"order_id", order},  {"game_sign", fmt::format("sign-{}", key)}};
    }

    Json report(const Form& form) {
        Role* role = roleOf(form);
        if (!role) return refused();
        const std::string order = form.get("orderId");
        // A MyCard payment names its trade; the amount must be the trade's price.
        if (_server.isSigned(form, {"orderId", "account", "amount", "time"})) {
            const auto trade = _trades.find(order);
            if (trade == _trades.end() || trade->second.role != role->id) return refused();
            const config::ChargeTier* tier = ChargeFeature::tierByIndex(trade->second.tier);
            if (!tier || form.get("amount") != std::to_string(tier->money)) return refused();
            charge().credit(*role, *tier, order);
            return Json::Members{{"ref", 1}};
        }
        // A store purchase names the product; it counts once the channel has said that it was paid.
        if (_server.isSigned(form, {"orderId", "account", "productId"})) {
            const config::ChargeTier* tier = ChargeFeature::tierByProduct(form.get("productId"));
            if (!tier) return refused();
            // The iOS store reports under the role's id in place of the order: a paid order of the product that is
            // not credited yet stands for it.
            const std::string paidOrder = order == form.get("rid") ? uncreditedOrder(*role, *tier) : order;
            const auto paid = _paid.find(paidOrder);
            if (paid == _paid.end() || paid->second.role != role->id || tier->index != paid->second.tier) {
                return refused();
            }
            charge().credit(*role, *tier, paidOrder);
            return Json::Members{{"ref", 1}};
        }
        return refused();
    }

    /// A paid order of the role for the tier that has not been credited; empty when there is none.
    std::string uncreditedOrder(Role& role, const config::ChargeTier& tier) {
        const std::vector<std::string>& credited = role.state<ChargeFeature::Record>().orders;
        for (const auto& [order, trade] : _paid) {
            if (trade.role == role.id && trade.tier == tier.index &&
                std::ranges::find(credited, order) == credited.end()) {
                return order;
            }
        }
        return {};
    }

    /// The channel's word that a purchase was paid, under the kit's own order id.
    Json paid(const Form& form) {
        if (!_server.isSigned(form, {"srv_id", "role", "product_id", "order_id", "time"})) return refused();
        if (const auto trade = _trades.find(form.get("order_id")); trade != _trades.end()) {
            if (const config::ChargeTier* tier = ChargeFeature::tierByIndex(trade->second.tier)) {
                if (Role* role = _game.gameServer().store().roles.find(trade->second.role)) {
                    charge().credit(*role, *tier, trade->first);
                }
            }
            return Json::Members{{"ref", 1}};
        }
        Role* role = roleByIdText(form.get("role"));
        const config::ChargeTier* tier = ChargeFeature::tierByProduct(form.get("product_id"));
        const std::string order = form.get("order_id");
        if (!role || !tier || order.empty()) return refused();
        if (!_paid.contains(order)) {
            _paid[order] = {role->id, tier->index};
            role->state<ChargeFeature::Record>().balance += tier->money;
        }
        return Json::Members{{"ref", 1}};
    }

    Json status(const Form& form) {
        if (!_server.isSigned(form, {"orderId", "account", "amount", "coOrderId"})) return refused();
        Role* role = roleOf(form);
        if (!role) return refused();
        ChargeFeature::Record& record = role->state<ChargeFeature::Record>();
        const std::string order = form.get("coOrderId");
        const int64_t amount = engine::parseNumber<int64_t>(form.get("amount")).value_or(0);
        const auto reply = [&](int ref) { return Json(Json::Members{{"amount", record.balance}, {"ref", ref}}); };

        if (std::ranges::find(record.orders, order) != record.orders.end()) return reply(1);
        // A paid purchase is credited from the balance that its payment brought.
        if (const auto paid = _paid.find(order); paid != _paid.end() && paid->second.role == role->id) {
            if (const config::ChargeTier* tier = ChargeFeature::tierByIndex(paid->second.tier)) {
                if (charge().credit(*role, *tier, order)) record.balance -= tier->money;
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
    std::map<std::string, Trade> _paid;
    int _lastTrade = 0;
};

const FeatureRegistration<PayFeature> kPayFeatureRegistration;

}  // namespace
}  // namespace devserver
