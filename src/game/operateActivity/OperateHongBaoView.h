// The hall's page of a red-packet event: while it runs, the gold that the player spends or recharges earns guild red
// packets, up to a cap. The page shows the event's rule, the amount counted, the packets held against the cap, the time
// left, and the packets three to a row, each with its send button until it has been handed out to the guild.
#pragma once

#include <vector>

#include "game/base/list/RecyclingList.h"
#include "game/hongbao/HongBaoDataModel.h"
#include "game/operateActivity/HongBaoPanelView.h"
#include "game/operateActivity/OperatePage.h"

namespace game {

class OperateHongBaoView final : public OperatePage {
public:
    /// The rule, the picture, the amount and the packets.
    void setData();
    void updateYuanBao();
    void updateListView();

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    engine::Handle<util::RecyclingList<HongBaoPanelView>> _list;
};

}  // namespace game
