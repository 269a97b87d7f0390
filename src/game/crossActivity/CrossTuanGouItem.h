// One group of the cross-server group buy: the item sold at its discount, the full and the current price, the buy
// button, the purchases on all servers along a bar, and up to six buyer milestones with their rewards, each claimable
// once the role has bought and the purchases reach it. It redraws whenever the event's state is stored.
#pragma once

#include "game/base/UITemplate.h"
#include "game/operateActivity/OperateActivityModel.h"
#include "util/tools/TapGuard.h"

namespace game {

class CrossTuanGouItem final : public TemplateWith<TuanGouGroup> {
public:
    void init() override;
    void reset(TuanGouGroup group);

private:
    void openViewCallBack() override;
    void draw();
    void drawMilestones(int64_t buyers);
    void getChargeGift();
    void getLibClick(engine::Widget& sender);
    void sendBuy();
    /// The milestones that the row shows: the first six.
    std::span<const TuanGouGroup::Milestone> shown() const;

    util::TapGuard _taps;
};

}  // namespace game
