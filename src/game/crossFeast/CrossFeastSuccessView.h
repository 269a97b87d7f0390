// Told that the player's own new table stands: the grade last asked for, and the way to walk there and eat.
#pragma once

#include "data/proto/proto_317.h"
#include "game/base/BaseView.h"

namespace game {

class CrossFeastSuccessView final : public ViewWith<proto::FeastTable> {
private:
    void init() override;
    void openViewCallBack() override;
    void onClickBtn();
};

}  // namespace game
