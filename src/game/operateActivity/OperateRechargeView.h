// The hall's page of a daily recharge event: the event's showcase or picture, the time left, and one row for each
// day's reward in the order of their libs. It fills again whenever the model works the rows out anew.
#pragma once

#include "game/base/list/RecyclingList.h"
#include "game/operateActivity/OperatePage.h"
#include "game/operateActivity/OperateRechargeItem.h"

namespace game {

class OperateRechargeView final : public OperatePage {
public:
    void updateData() { setData(); }

private:
    void init() override;
    void openViewCallBack() override;
    void setData();

    engine::Handle<util::RecyclingList<OperateRechargeItem>> _list;
};

}  // namespace game
