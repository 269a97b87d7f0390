// Payment through the MyCard channel: a click asks the game server for a fresh payment order id, its arrival registers
// the trade with the web service, and the web service's answer opens the MyCard payment. Its kit's success is
// reported back to the web service, which credits the role through the game server.
#pragma once

#include <string>

#include "engine/base/Singleton.h"
#include "game/sdk/PayTrade.h"
#include "native/kit/Callbacks.h"

namespace game {

class MyCardPayManager final : public engine::Singleton<MyCardPayManager> {
public:
    MyCardPayManager();

    void pay(int tierIndex);
    /// The trade of the tier that waits, once the new payment order id has arrived.
    void startPay();
    /// Stops waiting for a payment id.
    void dispose() { _trade.dispose(); }
    bool isListening() const { return _trade.isListening(); }

private:
    void onPaySuccess(const std::string& text);

    PayTrade::OrderIdTrade _trade{[this] { startPay(); }};
    std::string _webKey;
    native::Callbacks::Registration _callback;
};

}  // namespace game
