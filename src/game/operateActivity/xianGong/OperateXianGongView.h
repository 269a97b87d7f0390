// The page of a palace lord event: its picture, its rule text with its dates, and its three lines, for the first
// guild's chief, its members and the players of other guilds who took part, the claimable one first.
#pragma once

#include "game/base/list/RecyclingList.h"
#include "game/operateActivity/OperatePage.h"
#include "game/operateActivity/xianGong/OperateXianGongRrewardItem.h"

namespace game {

class OperateXianGongView final : public OperatePage {
public:
    void init() override;
    /// Orders and binds the lines afresh, as after a claim.
    void setList();

private:
    void openViewCallBack() override;

    engine::Handle<util::RecyclingList<OperateXianGongRrewardItem>> _lines;
};

}  // namespace game
