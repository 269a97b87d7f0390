// A point on a beauty tower chapter's path: three ordinary floors, lit once all are cleared, or a boss floor with
// the button that shows its rewards and their mark once it is cleared.
#pragma once

#include "game/base/UITemplate.h"

namespace game {

class MeiRenPoint final : public UITemplate {
public:
    void init() override;

    void setData(int dunId, bool cleared, int floor, bool isBoss);
    int getCell() const { return _cell; }
    void showBossReward();

private:
    void openViewCallBack() override;

    int _dunId = 0;
    int _cell = 0;
};

}  // namespace game
