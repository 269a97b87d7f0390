// Payment through the MyCard channel: a click asks the game server for a fresh payment order id, its arrival registers
// the trade with the web service, and the web service's answer opens the MyCard payment. Its kit's success is
// reported back to the web service, which credits the role through the game server.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Singleton.h"
#include "native/kit/Callbacks.h"
#include "sys/Scope.h"

namespace game {

class MyCardPayManager final : public engine::Singleton<MyCardPayManager> {
public:
    MyCardPayManager();

    void pay(int tierIndex);
    /// The trade of the tier that waits, once the new payment order id has arrived.
    void startPay();
    /// Stops waiting for a payment id.
    void dispose();
    bool isListening() const { return _listening.has_value(); }

private:
    void onPaySuccess(const std::string& text);

    std::optional<int> _pendingTier;
    std::string _webKey;
    std::optional<int64_t> _lastClick;
    std::optional<sys::Scope> _listening;
    native::Callbacks::Registration _callback;
};

}  // namespace game
