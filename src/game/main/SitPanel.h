// The panel that shows while the role sits.
#pragma once

#include "game/base/UITemplate.h"

namespace game {

class SitPanel final : public UITemplate {
private:
    void init() override;
};

}  // namespace game
