// The team dungeon lobby's list of open teams, two to a row in a recycling list, with the automatic-ready box and
// the create and quick-join buttons. The lobby nests it (`"template": "game/multiFuben/MultiFubenTeamListView"`)
// and hands it each list: `nested<MultiFubenTeamListView>("teamList").setTeamList(*list)`.
#pragma once

#include "data/proto/proto_210.h"
#include "game/base/UITemplate.h"
#include "game/base/list/RecyclingList.h"
#include "game/multiFuben/MultiFubenTeamListItem.h"

namespace game {

class MultiFubenTeamListView final : public UITemplate {
public:
    /// At most this many rows are in view at once.
    static constexpr int kRowLimit = 5;

    void setTeamList(const proto::U21002& list);
    /// The rows now shown by a template, for a look at how many the list keeps.
    const util::RecyclingList<MultiFubenTeamListItem>& rows() const { return *_rows; }

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override { _rows = {}; }
    void autoChange(engine::Widget& box, engine::WidgetEvent event);

    engine::Handle<util::RecyclingList<MultiFubenTeamListItem>> _rows;
};

}  // namespace game
