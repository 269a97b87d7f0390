// The panel of the selected target.
#pragma once

#include "game/base/UITemplate.h"

namespace game {

class HpInfoPanel final : public UITemplate {
private:
    void init() override;
};

}  // namespace game
