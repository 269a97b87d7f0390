// The clear overlay across which the players' barrage lines fly. It never takes a touch.
#pragma once

#include "game/base/BaseView.h"

namespace game {

class BarrageView final : public BaseView {
public:
    /// Lets a line that a player wrote fly across once. Only its faces are read as tokens.
    void insertInfo(std::string_view text);
    /// Shows or hides the lines as the barrage switch says. Hidden ones fly on.
    void updateShield();

private:
    void init() override;
    void openViewCallBack() override;
};

}  // namespace game
