// The dialog that sends a show-love packet of one kind: the notice it spreads, what sending it costs and what the
// sender gains. Sending closes it; so do cancelling, the close button and a tap beside it.
#pragma once

#include "game/base/BaseView.h"
#include "game/base/list/RecyclingList.h"
#include "game/common/SmallGameItem.h"

namespace game {

class DogFoodUseView : public BaseView {
public:
    static constexpr int kNormal = 1;
    static constexpr int kLuxury = 2;

    int packetType() const { return _type; }
    void onButtonClick();

protected:
    explicit DogFoodUseView(int type) : _type(type) {}

    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

private:
    void showNotice();

    int _type;
    engine::Handle<util::RecyclingList<SmallGameItem>> _gains;
};

class NormalDogFoodUseView final : public DogFoodUseView {
public:
    NormalDogFoodUseView() : DogFoodUseView(kNormal) {}
};

class PlushDogFoodUseView final : public DogFoodUseView {
public:
    PlushDogFoodUseView() : DogFoodUseView(kLuxury) {}
};

/// The name that a packet's price gives its item: base id 25 is named as base id 2.
std::string dogFoodCostName(int baseId);

}  // namespace game
