// A reward of the points page: its item and name, the points it takes, the claims left, and its claim button with a
// red dot or the mark that none is left. It follows the model's updates by itself, keeping its place in the list.
#pragma once

#include "game/base/UITemplate.h"
#include "game/operateActivity/OperateActivityModel.h"

namespace game {

/// A points reward, with the event it belongs to.
struct JifenRow {
    uint32_t actId = 0;
    OperateRow row;
};

class JifenRewardItem final : public TemplateWith<JifenRow> {
public:
    void reset(JifenRow row);

private:
    void init() override;
    void openViewCallBack() override;
    /// Binds the model's present record of the same reward.
    void setData();
    void bind();
    void onBtnClick();
};

}  // namespace game
