// One exchange of an item exchange event: its costs, each with what the player holds of it, its reward, how many
// exchanges are left, and a button that is enabled, with a red dot, exactly while the exchange can be made. It
// redraws on the event's data and results, on every change of the bag and on the model's tick of each second, which
// brings the currencies' changes too.
#pragma once

#include <array>

#include "game/base/UITemplate.h"
#include "game/operateActivity/OperateActivityModel.h"
#include "game/tools/CostLine.h"

namespace game {

struct ExchangeRow {
    uint32_t actId = 0;
    OperateRow row;
};

class ExchangeItem final : public TemplateWith<ExchangeRow> {
public:
    static constexpr int kCostCells = 4;

    void init() override;
    void reset(ExchangeRow row);

private:
    void openViewCallBack() override;
    void setData();
    void setNumData();
    void getChargeGift();

    CostLine _cost1{scope()}, _cost2{scope()}, _cost3{scope()}, _cost4{scope()};
    std::array<CostLine*, kCostCells> _costs{&_cost1, &_cost2, &_cost3, &_cost4};
};

}  // namespace game
