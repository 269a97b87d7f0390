// The hall's page of a total charge event: the event's showcase or picture, the time left, and one row for each
// total, claimable rows first and claimed ones last. It fills and orders again whenever the model works the rows out
// anew.
#pragma once

#include "game/base/list/RecyclingList.h"
#include "game/operateActivity/OperatePage.h"
#include "game/operateActivity/OperateTotalChargeItem.h"

namespace game {

class OperateTotalChargeView final : public OperatePage {
public:
    void updateData() { setData(); }

private:
    void init() override;
    void openViewCallBack() override;
    void setData();

    engine::Handle<util::RecyclingList<OperateTotalChargeItem>> _list;
};

}  // namespace game
