// The rewards that a beauty tower chapter's boss floor brings besides its own, shown over the lobby; a touch anywhere
// closes it.
#pragma once

#include "game/base/BaseView.h"
#include "game/fuben/FuBenRecords.h"

namespace game {

class MeiRenBossRewardView final : public ViewWith<MeiRenBossRecord> {
public:
    void init() override;

private:
    void openViewCallBack() override;
};

}  // namespace game
