// The beauty tower's side panel: the floor and the target's count, the floor's rewards, and the next boss floor's.
// The rewards are filled on the first record and again at the first floor of each block of ten, which brings the
// panel in again.
#pragma once

#include "game/fuben/info/FuBenInfoFrame.h"

namespace game {

class FuBenMeirenInfoView final : public FuBenInfoFrame<UITemplate> {
public:
    void setData(const FubenFightInfo& info) override;

private:
    void init() override;
    void showRewards(const FubenFightInfo& info);
};

}  // namespace game
