// The hall's page of a points event: the event's picture, the time left, the player's points and one row for each
// reward. The rows are ordered once an opening, those with claims left first; later updates redraw them in place.
#pragma once

#include "game/base/list/RecyclingList.h"
#include "game/operateActivity/JifenRewardItem.h"
#include "game/operateActivity/OperatePage.h"

namespace game {

class JifenView final : public OperatePage {
public:
    /// The points again; each row redraws itself.
    void updateList();

private:
    void init() override;
    void openViewCallBack() override;
    void setData();

    engine::Handle<util::RecyclingList<JifenRewardItem>> _list;
};

}  // namespace game
