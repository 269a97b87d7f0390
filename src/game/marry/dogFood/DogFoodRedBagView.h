// Who has grabbed a show-love packet: the sender's head and name, the packet's kind, how many of its shares are gone
// and a row for each grab, the player's own in yellow and the best share marked. A tap off the list closes it.
#pragma once

#include "data/proto/proto_309.h"
#include "game/base/BaseView.h"
#include "game/base/UITemplate.h"
#include "game/base/list/RecyclingList.h"

namespace game {

class DogFoodRedBagItem final : public TemplateWith<proto::U30933::Grab> {
public:
    void reset(proto::U30933::Grab entry);

protected:
    void init() override;
    void openViewCallBack() override { reset(_param); }
};

class DogFoodRedBagView final : public BaseView {
public:
    /// Draws the model's last packet; nothing without one.
    void setData();

protected:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

private:
    engine::Handle<util::RecyclingList<DogFoodRedBagItem>> _grabs;
};

}  // namespace game
