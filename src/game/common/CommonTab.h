// One tab of a column at a window's side. Layouts nest it as "game/common/CommonTab"; a `CommonTabList` groups them.
#pragma once

#include "game/common/TabButton.h"

namespace game {

class CommonTab final : public TabButton {
    void init() override;
};

}  // namespace game
