// A reward tier of the consumption ranking: its places and its first four rewards.
#pragma once

#include "data/proto/proto_308.h"
#include "game/base/UITemplate.h"

namespace game {

class CrossXiaoFeiRewardItem final : public TemplateWith<proto::U30859::Reward> {
public:
    void reset(proto::U30859::Reward tier);

private:
    void init() override;
    void openViewCallBack() override;
};

}  // namespace game
