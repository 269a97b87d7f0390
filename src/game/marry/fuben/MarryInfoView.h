// The couple dungeon's side panel: the target with its count, and the rewards of a right and of a wrong answer to
// the question that the run asks.
#pragma once

#include "game/fuben/info/FuBenInfoFrame.h"

namespace game {

class MarryInfoView final : public FuBenInfoFrame<UITemplate> {
public:
    void setData(const FubenFightInfo& info) override;

private:
    void init() override;
};

}  // namespace game
