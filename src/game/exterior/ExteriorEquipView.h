// The appearance-equipment panel of an advancement line. Each of its three tabs
// is a position of the line; a tab lists the bag's pieces that the line may
// wear there, each against the piece worn there, and a piece is worn or taken
// off from its row. A tab carries a red dot while a piece is worth wearing
// there. The advancement screen opens a new one for each press of its equipment
// button.
#pragma once

#include <map>
#include <optional>

#include "game/bag/ItemRecord.h"
#include "game/base/BaseView.h"
#include "game/base/list/RecyclingList.h"

namespace game {

using WornPieces = std::map<int, ItemRecord>;  ///< By position, 1 to 3.

struct ExteriorEquipParam {
    std::optional<WornPieces> equip;  ///< None until the line's worn list has arrived.
    int step = 0;                     ///< The line's, for the panel's whole life.
};

/// One row: a piece of the bag, or the worn piece itself, against the piece
/// worn at the tab's position.
struct ExteriorEquipRow {
    ItemRecord data;
    std::optional<ItemRecord> equipData;
    int index = 0;  ///< The tab, which is the position.
};

namespace ExteriorEquipRules {

/// Every condition is a "grown_step" of this line at or below the step; so a
/// condition of line 0 never holds.
bool isWearable(const ItemRecord& piece, int line, int step);
/// The sum of the powers of its attribute entries; 0 for none.
int64_t powerOf(const ItemRecord* piece);

}  // namespace ExteriorEquipRules

class ExteriorEquipView;

class ExteriorEquipItem final : public TemplateWith<ExteriorEquipRow> {
public:
    explicit ExteriorEquipItem(ExteriorEquipView* owner) : _owner(owner) {}
    void reset(ExteriorEquipRow row);

private:
    void init() override;
    void openViewCallBack() override { reset(_param); }
    void drawAttrs();
    void drawPower();
    void equipButtonOnClick();

    ExteriorEquipView* _owner;
};

class ExteriorEquipView final : public ViewWith<ExteriorEquipParam> {
public:
    /// The first tab with a piece worth listing, 0 for none; none without a worn
    /// map. Sets the tabs' dots.
    std::optional<int> checkRedPoint();
    void selected(int tab);
    /// On the current tab when none is given.
    void initList(std::optional<int> tab = {});
    void unloadEquip(int pos);
    int currentTab() const { return _tab; }

private:
    void init() override;
    void openViewCallBack() override;

    void showChosenTab(int tab);
    void changeEquip(const WornPieces& worn);
    /// The piece of that item type in the worn map as the panel found it.
    const ItemRecord* geType(int slotType) const;
    std::vector<ItemRecord> wearableOf(int slotType) const;
    const ItemRecord* wornAt(int pos) const;
    void tabButtonOnClick(engine::Widget& sender);

    std::optional<WornPieces> _openingEquip;
    std::optional<WornPieces> _equip;
    int _step = 0;
    int _tab = 0;
    bool _unloadPending = false;
    util::RecyclingList<ExteriorEquipItem>* _rows = nullptr;
};

}  // namespace game
