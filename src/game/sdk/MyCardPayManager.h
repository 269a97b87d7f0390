// Payment through the MyCard channel.
#pragma once

#include "engine/base/Singleton.h"

namespace game {

class MyCardPayManager final : public engine::Singleton<MyCardPayManager> {
public:
    /// Stops waiting for a payment id.
    void dispose();
};

}  // namespace game
