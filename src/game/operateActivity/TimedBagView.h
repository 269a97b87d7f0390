// The hall's page of a timed gift bag event: the event's showcase or picture, the time left, and the bags, those the
// player can buy now first and the sold-out ones last. It redraws when a purchase has gone through.
#pragma once

#include "game/base/list/RecyclingList.h"
#include "game/operateActivity/OperatePage.h"
#include "game/operateActivity/TimedBagItem.h"

namespace game {

class TimedBagView final : public OperatePage {
public:
    /// Orders the bags again and rebuilds the list.
    void setData();
    void updateData() { setData(); }

private:
    void init() override;
    void openViewCallBack() override;

    engine::Handle<util::RecyclingList<TimedBagItem>> _list;
};

}  // namespace game
