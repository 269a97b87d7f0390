// The collection of appearances.
#pragma once

#include "data/cfg/OutlookData.h"
#include "game/base/BaseCtrl.h"

namespace game {

class HuanXingCtrl final : public BaseCtrl<HuanXingCtrl> {
public:
    /// Null for an id without a row.
    static const config::OutlookRow* getCfgById(int64_t id) { return config::OutlookData.DATA1.find(id); }
    /// Its base attributes and those of its present star step.
    config::Attrs getOutLookAttr(int64_t id) const;
};

}  // namespace game
