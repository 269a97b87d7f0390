// The player's own attributes. There is no instance before the server's first role information.
#pragma once

#include <string>

#include "engine/base/Singleton.h"

namespace game {

struct MainRoleVo : engine::Singleton<MainRoleVo> {
    int role_lev = 0;
    std::string sdk_pay_id;  ///< The payment order id that the server issued.
};

}  // namespace game
