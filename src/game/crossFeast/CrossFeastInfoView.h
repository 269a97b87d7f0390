// What the feast scene's four kinds of specialty give, a row of reward cells for each.
#pragma once

#include "game/base/BaseView.h"

namespace game {

class CrossFeastInfoView final : public BaseView {
private:
    void init() override;
    void openViewCallBack() override;
};

}  // namespace game
