// A place of the consumption board: the player's portrait, and the place, name and spending on three lines.
#pragma once

#include "data/proto/proto_167.h"
#include "game/base/UITemplate.h"

namespace game {

class CrossXiaoFeiRankItem final : public TemplateWith<proto::RankRecord> {
public:
    void reset(proto::RankRecord entry);

private:
    void init() override;
    void openViewCallBack() override;
};

}  // namespace game
