// The player's bond on the lovers' counter: the partner's portrait in its head frame, the partner's name, the days
// together and the intimacy; a single player's picture in their place. It follows the bond's overview and asks the
// partner's looks each time the overview comes.
#pragma once

#include "data/proto/proto_173.h"
#include "game/base/UITemplate.h"
#include "game/marry/MarryCtrl.h"
#include "util/tools/HeadFrame.h"

namespace game {

class LoverRoleView final : public UITemplate {
public:
    void init() override;
    /// Draws the bond from the marriage feature's overview.
    void setData();
    /// Shows the partner's part, or the single player's picture.
    void setPanelVisible(bool hasPartner);
    /// Asks the partner's name and looks.
    void setHead(Int64 rid);
    /// Draws the partner's name, portrait and head frame; nothing once the panel has closed.
    void setHeadData(const proto::U17304& info);
    /// The days together and the intimacy.
    void setText(const MarryOverview& overview);
    using LayoutOwner::setText;

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;

    util::HeadFrame _headFrame;
};

}  // namespace game
