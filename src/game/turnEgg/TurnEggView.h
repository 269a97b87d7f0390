// The smash-egg window: the event's prizes across the top, its milestone gifts down the left, the time left, and the
// buttons that twist the egg machine once or ten times with the price of each beside them.
#pragma once

#include "data/proto/proto_308.h"
#include "game/bag/ItemRecord.h"
#include "game/base/BaseView.h"
#include "game/base/UITemplate.h"
#include "game/base/list/RecyclingList.h"
#include "sys/Event.h"
#include "util/tools/Countdown.h"

namespace game {

namespace TurnEggViewEvent {
/// The event's data has changed while the window shows: the open milestone rows redraw.
inline constexpr sys::Event<> UpdateGift;
}  // namespace TurnEggViewEvent

/// A milestone: the twists it asks with the count made so far, its first three gifts, and its claim button or stamp.
class TurnEggGift final : public TemplateWith<proto::U30858::Milestone> {
public:
    void reset(proto::U30858::Milestone milestone);

private:
    void init() override;
    void openViewCallBack() override;
    /// Redraws what the twists made and the claims change.
    void refresh();
    void onClickBtn();
};

/// A prize of the event, whose cell lets the strip be dragged from it.
class TurnEggShow final : public TemplateWith<std::optional<ItemInfo>> {
public:
    void reset(const std::optional<ItemInfo>& prize);

private:
    void init() override;
    void openViewCallBack() override;
};

class TurnEggView final : public BaseView {
public:
    /// A new data record: the milestone rows, the prices and the buttons' dots redraw; the lists stay as they are.
    void setData();

private:
    void init() override;
    void openViewCallBack() override;

    void setShow();
    void setGift();
    void setCost();
    void setBtn();

    util::Countdown _countdown{scope()};
};

}  // namespace game
