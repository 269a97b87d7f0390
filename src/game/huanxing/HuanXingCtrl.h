// The collection of appearances.
#pragma once

#include "data/cfg/OutlookData.h"
#include "game/base/BaseCtrl.h"

namespace game {

class HuanXingCtrl final : public BaseCtrl<HuanXingCtrl> {
public:
    /// Null for an id without a row.
    static const config::OutlookRow* getCfgById(int64_t id) { return config::OutlookData.DATA1.find(id); }
    /// Null unless the collection shows that appearance.
    static const config::OutlookRow* findOutlookData(int64_t id);

    /// With the bonus of that star, or else of the present one.
    config::Attrs getOutLookAttr(int64_t id, std::optional<int> star = {}) const;
    bool isActFashion(int id) const;
    void activeFashion(int id);
    /// Asks to put the appearance on.
    void getOnFashion(int id);
    /// Whether that totem is among those the server last reported lit.
    bool isTotemActive(int skinId) const;
};

}  // namespace game
