// The page of an item exchange event: the event's picture, its exchanges in the order of its description, and the
// time left. The exchanges are those known at the page's opening; each row redraws itself.
#pragma once

#include "game/base/list/RecyclingList.h"
#include "game/operateActivity/OperatePage.h"
#include "game/operateActivity/exchange/ExchangeItem.h"

namespace game {

class ExchangeView final : public OperatePage {
public:
    void init() override;

private:
    void openViewCallBack() override;
    void setData();

    engine::Handle<util::RecyclingList<ExchangeItem>> _rows;
};

}  // namespace game
