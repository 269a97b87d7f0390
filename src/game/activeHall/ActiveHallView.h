// The schedule's page of the container: today's activities in the order of their hours, and the details of the one
// selected, from which the player joins it. Its parameter is an activity to select, or nothing.
#pragma once

#include "game/activeHall/ActiveHallItem.h"
#include "game/base/list/ListView.h"
#include "game/common/TabPage.h"
#include "sys/CSpriteManager.h"

namespace game {

class ActiveHallView final : public TabPage {
public:
    void init() override;

    /// Null while nothing is selected.
    const config::ActivityRow* getSelected() const { return _selected; }

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void selectRow(const ActiveHallItem& item);
    void showTitle(const config::ActivityRow& row);
    void joinBtnOnClick();
    void openDescClick();

    util::ListView<ActiveHallItem> _list;
    const config::ActivityRow* _selected = nullptr;
    sys::SheetRequest _titleSheet;
};

}  // namespace game
