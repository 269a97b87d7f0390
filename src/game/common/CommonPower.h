// The combat-power label that many windows nest.
#pragma once

#include "game/base/UITemplate.h"

namespace game {

class CommonPower final : public UITemplate {
public:
    struct Options {
        int64_t added = 0;  ///< Above 0, shown as a gain behind the number.
    };

    void setNum(int64_t value, const Options& options);
};

}  // namespace game
