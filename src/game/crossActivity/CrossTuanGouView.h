// The page of a cross-server group buy: its picture, the time left and one row for each of its groups, in the order
// of their numbers up to the first one missing. Opening asks for the purchases and claims afresh.
#pragma once

#include "game/base/list/RecyclingList.h"
#include "game/crossActivity/CrossTuanGouItem.h"
#include "game/operateActivity/OperatePage.h"

namespace game {

class CrossTuanGouView final : public OperatePage {
public:
    void init() override;

    /// The groups of the event, numbered from 1 on; a gap ends them.
    static std::vector<TuanGouGroup> groupsOf(const std::map<int64_t, TuanGouGroup>* groups);

private:
    void openViewCallBack() override;

    engine::Handle<util::RecyclingList<CrossTuanGouItem>> _rows;
};

}  // namespace game
