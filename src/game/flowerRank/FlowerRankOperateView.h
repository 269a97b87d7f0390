// The small panel beside a tapped place of the flower board: the player's information, or a friend application.
#pragma once

#include "data/proto/proto_167.h"
#include "game/base/UITemplate.h"

namespace game {

class FlowerRankOperateView final : public UITemplate {
public:
    /// The panel's corner stands this far right of the tapped card's.
    static constexpr float kOffsetX = 100;

    void init() override;
    void hide();

private:
    void openViewCallBack() override;
    void show(const proto::RankRecord& place, engine::Vec2 oPos);
    void onMsgBtnClick();
    void onFriendBtnClick();

    Int64 _rid;
};

}  // namespace game
