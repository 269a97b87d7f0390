// Recharging: the tiers a role has bought, the payment order ids it is issued, and crediting a paid tier exactly once
// per order. The game master's command "充值 L M" pays the tier of M cents of list L, whose prices are each one tier's;
// the web side (PayFeature) credits the orders that the payment endpoints settle.
#pragma once

#include <string>
#include <vector>

#include "data/cfg/ChargeData.h"
#include "data/proto/proto_120.h"
#include "devserver/game/GameFeature.h"
#include "devserver/game/Signal.h"

namespace devserver {

class ChargeFeature final : public GameFeature {
public:
    struct Record {
        static constexpr std::string_view kKey = "charge";

        std::vector<int> bought;          ///< Tier numbers, each once.
        std::vector<std::string> orders;  ///< Every order credited.
        std::string payId;                ///< The payment order id issued last.
        uint32_t issued = 0;
        /// Paid to the payment service and not yet credited, in cents.
        int64_t balance = 0;
        FIELDS(bought, orders, payId, issued, balance)
    };

    /// The tier of that price in a list, or in any list when it is 0.
    static const config::ChargeTier* tierByMoney(int64_t money, int list = 0);
    /// The tier of that store product id or name, in any list.
    static const config::ChargeTier* tierByProduct(std::string_view product);
    static const config::ChargeTier* tierByIndex(int index);

    /// Gives the role the tier's gold, VIP experience and, on its first purchase, its bonus; false when the order
    /// was credited before. The role need not be online: what it is owed waits for its next login.
    bool credit(Role& role, const config::ChargeTier& tier, const std::string& order);

    /// (player, tier) once the tier's gold has been given, as the events that count recharges want to hear.
    Signal<Session&, const config::ChargeTier&> charged;

private:
    void init() override;
    void onEnterPlay(Session& player) override;
    void onBoughtList(Session& player, const proto::P12040&);
    std::string onRecharge(Session& player, const std::vector<std::string_view>& words);
    void issuePayId(Session& player);
    void give(Session& player, const config::ChargeTier& tier);
    static void sendBought(Session& player);
};

}  // namespace devserver
