// The turning ring that blocks the login screens while a server is asked.
#pragma once

#include "game/base/BaseView.h"

namespace game {

class WaitingView final : public BaseView {
public:
    void init() override;

private:
    void openViewCallBack() override;
};

}  // namespace game
