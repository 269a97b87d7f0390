// The VIP levels as the table gives them.
#pragma once

#include "data/cfg/VipData.h"

namespace game {

class VipModel {
public:
    /// Null for a level that the table lacks.
    const config::VipRow* getVipLevelCfg(int level) const { return config::VipData.DATA1.find(level); }
};

}  // namespace game
