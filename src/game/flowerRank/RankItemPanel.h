// A row of the flower board: three place cards side by side, a slot without a place hidden.
#pragma once

#include "game/base/UITemplate.h"
#include "game/flowerRank/FlowerRankRules.h"

namespace game {

class RankItemPanel final : public TemplateWith<FlowerRankRules::FlowerRow> {
public:
    void init() override;
    void reset(FlowerRankRules::FlowerRow row);

private:
    void openViewCallBack() override;
    void draw();
};

}  // namespace game
