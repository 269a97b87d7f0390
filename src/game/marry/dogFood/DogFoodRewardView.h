// What sending each kind of show-love packet gives: two lists of rewards, a short one centred on the screen.
#pragma once

#include "game/base/BaseView.h"
#include "game/base/list/RecyclingList.h"
#include "game/common/SmallGameItem.h"

namespace game {

class DogFoodRewardView final : public BaseView {
public:
    /// The x at which a list of `count` rewards stands: centred on the screen while that is right of its layout place.
    static float listX(size_t count, float layoutX);

protected:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

private:
    void setData();

    engine::Handle<util::RecyclingList<SmallGameItem>> _normal;
    engine::Handle<util::RecyclingList<SmallGameItem>> _plush;
    engine::Vec2 _normalAt;
    engine::Vec2 _plushAt;
};

}  // namespace game
