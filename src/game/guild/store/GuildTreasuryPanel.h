// The treasury page: the guild's items in a grid, from which the lower posts apply and the chief and deputy hand out,
// and beside it the record of hand-outs of today and the two days before. The guild window's last tab leads here.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "data/proto/proto_154.h"
#include "game/base/BaseView.h"
#include "game/guild/store/GuildStoreRules.h"
#include "game/guild/store/GuildTreasuryItem.h"

namespace game {

class GuildTreasuryPanel final : public BaseView {
public:
    /// The cell of that place in the grid, from 0; null past the grid.
    GuildTreasuryItem* cellAt(size_t index) const;

private:
    void init() override;
    void openViewCallBack() override;

    void startListening();
    void onItemList(const proto::U15432& list);
    void onItemRemoved(const proto::U15433& removed);
    void onApplicants(const proto::U15436& applicants);
    void onLog(const proto::U15439& log);

    void fillGrid();
    /// Makes the cell the target, selected or not.
    void setTarget(std::optional<size_t> cell, bool selected);
    void enableButtons();
    void showDay();
    void addLogRow(const proto::U15439::Entry& record);

    bool onTouchBegan(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    std::optional<size_t> cellUnder(engine::Vec2 point) const;

    void applyButtonOnClick();
    void distributionButtonOnClick();
    void leftArrowButtonOnClick();
    void rightArrowButtonOnClick();

    std::vector<TreasuryEntry> _items;
    std::vector<engine::Handle<GuildTreasuryItem>> _cells;
    std::optional<size_t> _target;
    std::optional<std::array<std::vector<proto::U15439::Entry>, kTreasuryDays>> _days;
    int _dayIndex = 0;  ///< 0 today, -1 yesterday, -2 the day before.
    float _logRowHeight = 0;
    float _logTop = 0;
    size_t _logCount = 0;
};

}  // namespace game
