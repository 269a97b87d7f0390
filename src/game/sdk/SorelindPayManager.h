// Payment through the Sorelind kit of the partner's edition: a click registers the trade at once, and the web
// service's whole answer goes to the kit. It remembers only the time of the last click.
#pragma once

#include <string>

#include "engine/base/Singleton.h"
#include "game/sdk/PayTrade.h"

namespace game {

class SorelindPayManager final : public engine::Singleton<SorelindPayManager> {
public:
    SorelindPayManager();

    void pay(int tierIndex);

private:
    std::string _webKey;
    PayTrade::ClickGuard _guard;
};

}  // namespace game
