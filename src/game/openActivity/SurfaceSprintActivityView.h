// The advancement sprint (event 200): the day's race of one advancement ranking. The panel on the left shows the
// first-place reward and the leader of the ranking, whom it asks for at each showing; the list shows the rewards of
// the other places. The ranking rows are the server's to pay: they show neither button nor stamp until claimed.
#pragma once

#include <optional>

#include "data/proto/proto_173.h"
#include "game/base/UITemplate.h"
#include "game/openActivity/OpenActivityModel.h"
#include "game/openActivity/RewardRowPages.h"

namespace game {

/// The ranking of a sprint row's type, 2501 to 2507 giving the growth lines' boards; none for any other type.
std::optional<int> sprintRankType(int rowType);

class SurfaceSprintActivityItem final : public TemplateWith<OpeningPageRow> {
public:
    void reset(OpeningPageRow row);

private:
    void init() override;
    void openViewCallBack() override { reset(getParam()); }
    void onRewardClick();
};

class SurfaceSprintActivityView final : public RecyclingRowsPage<SurfaceSprintActivityItem> {
public:
    void show() override;

    /// The first-place row of the day (kind 1), none without one.
    std::optional<OpeningPageRow> getFristData() const;
    /// The rows of the other places (kind 2): those of which neither place is the first.
    OpeningRows getListData() const;
    std::optional<int> curTragetType() const { return _curTragetType; }

private:
    void init() override;
    void openViewCallBack() override;
    void updateFristInfo();
    void showRankInfo(const proto::U17302& info);
    void showRankClick();
    void updateList();

    std::optional<int> _curTragetType;
};

}  // namespace game
