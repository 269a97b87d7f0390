// The page of a guild target event: its picture, its rule text with its dates, and the guild's targets with their
// rewards and claims, the claimable ones first.
#pragma once

#include "game/base/list/RecyclingList.h"
#include "game/operateActivity/OperatePage.h"
#include "game/operateActivity/guild/OperateGuildItem.h"

namespace game {

class OperateGuildView final : public OperatePage {
public:
    void init() override;
    /// Orders and binds the lines afresh, as after a claim.
    void setList();

private:
    void openViewCallBack() override;

    engine::Handle<util::RecyclingList<OperateGuildItem>> _lines;
};

}  // namespace game
