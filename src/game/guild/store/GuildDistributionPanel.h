// The pop-up that hands one treasury item to a member: to one of its applicants, or to any member picked from the drop
// list. A hand-out closes it.
#pragma once

#include <optional>

#include "data/proto/proto_154.h"
#include "game/bag/ItemRecord.h"
#include "game/base/BaseView.h"
#include "game/base/list/RecyclingList.h"

namespace game {

class GuildDistributionItem;

struct GuildDistributionParam {
    ItemInfo item;
    proto::U15436 data;  ///< The item's applicants.
};

class GuildDistributionPanel final : public ViewWith<GuildDistributionParam> {
public:
    /// Gives the item to that member and closes.
    void sendDistributionTreasuryItem(const Int64& rid);

private:
    void init() override;
    void openViewCallBack() override;
    void downArrowButtonOnClick();
    void distributionButtonOnClick();
    void fillMemberList();
    void showMemberList(bool show);

    std::optional<Int64> _chosen;
};

}  // namespace game
