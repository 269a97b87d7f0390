// The choice of the grade of feast to hold: a card for each grade with its cost and rewards, the feasts left today,
// and the button that checks the cost and the allowance, asks, and holds the chosen grade.
#pragma once

#include "data/cfg/FeastData.h"
#include "game/base/BaseView.h"
#include "game/base/ItemTemplate.h"
#include "game/base/list/ListView.h"

namespace game {

class CrossFeastSelectItem final : public ItemOf<const config::FeastGradeRow*> {
private:
    void init() override;
    void onFlush() override;
    void selectChange(bool selected) override;
};

class CrossFeastSelectView final : public BaseView {
private:
    void init() override;
    void openViewCallBack() override;

    void itemSelect(const CrossFeastSelectItem& card);
    void drawCount();
    void startFeast();

    util::ListView<CrossFeastSelectItem> _list;
    const config::FeastGradeRow* _curData = nullptr;
};

}  // namespace game
