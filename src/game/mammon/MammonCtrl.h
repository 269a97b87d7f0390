// The god of wealth: the scene of his event and the way in and out of it.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class MammonCtrl final : public BaseCtrl<MammonCtrl> {
public:
    /// `proto::P30301::kEnter` or `kLeave`.
    void sendEnterMammonScene(int type);
};

}  // namespace game
