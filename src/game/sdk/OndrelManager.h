// Payment through the Ondrel channel of the partner's edition: as MyCard's, a click asks for a fresh payment order id
// and its arrival registers the trade, whose answer goes to the channel's payment with the order's details. The
// crediting is the web service's and the game server's.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Singleton.h"
#include "game/sdk/PayTrade.h"

namespace game {

class OndrelManager final : public engine::Singleton<OndrelManager> {
public:
    OndrelManager();

    void pay(int tierIndex);
    void startPay();
    /// Stops waiting for a payment id.
    void dispose() { _trade.dispose(); }
    bool isListening() const { return _trade.isListening(); }
    /// The price in whole units with two decimals: 600 cents is "6.00".
    static std::string getPrice(int64_t money);

private:
    PayTrade::OrderIdTrade _trade{[this] { startPay(); }};
    std::string _webKey;
};

}  // namespace game
