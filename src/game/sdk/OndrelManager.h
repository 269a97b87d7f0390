// Payment through the Ondrel channel.
#pragma once

#include "engine/base/Singleton.h"

namespace game {

class OndrelManager final : public engine::Singleton<OndrelManager> {
public:
    /// Stops waiting for a payment id.
    void dispose();
};

}  // namespace game
