// The side panel of the advancement, story, VIP and beauty-2 dungeons: the target with its count, the rewards of the
// first clear (or of a clear, once the dungeon was cleared before) and those that may drop.
#pragma once

#include "game/fuben/info/FuBenInfoFrame.h"

namespace game {

class FuBenJuqingInfoView final : public FuBenInfoFrame<UITemplate> {
public:
    void setData(const FubenFightInfo& info) override;

private:
    void init() override;
    void showRewards(uint32_t dungeonId) const;
};

}  // namespace game
