// A row of a ladder ranking: place, name, grade and score. The lobby's list and the rank window's use it.
#pragma once

#include "data/proto/proto_167.h"
#include "game/base/UITemplate.h"

namespace game {

class LadderRankItem final : public TemplateWith<proto::RankRecord> {
public:
    void reset(proto::RankRecord entry);

private:
    void init() override;
    void openViewCallBack() override;
};

}  // namespace game
