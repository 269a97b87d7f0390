// The frame that the five item tips share.
#pragma once

#include "game/bag/ItemRecord.h"
#include "game/base/BaseView.h"

namespace game {

struct TipParam {
    ItemInfo item;
    bool tag = false;                    ///< It is the worn piece, shown beside a tip of the bag.
    std::function<void()> openCallback;  ///< Places the tip once it is filled.
};

class ItemTipView : public ViewWith<TipParam> {
public:
    /// Centres the panel on a point of the screen.
    void setPosition(engine::Vec2 point);
    /// Puts the panel beside `anchor`.
    void fixPosition(const engine::Node& anchor, engine::Vec2 offset);
};

}  // namespace game
