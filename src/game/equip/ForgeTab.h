// What the forge's tabs share: the red dots that the forge controller hands them and the replies to their requests.
// Most tabs work on the worn pieces (`ForgePieceTab`): a list with one entry for each worn piece, its red dots by
// position, the selection, and the two flags that let the next red-dot update move the selection to a piece that can
// be raised, after the tab shows (`_firstRefresh`) or after a reply (`_afterResult`). Each such tab chooses the piece
// in its own way, in `reselect`.
//
//     class EquipStrengthView final : public ForgeTabOf<EquipStrengthItem> { ... };
//     const ForgeTabRegistration<EquipStrengthView> kTab("EquipStrength");   // EquipCtrl.h
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "data/proto/proto_161.h"
#include "game/base/ItemTemplate.h"
#include "game/base/list/ListView.h"
#include "game/common/TabPage.h"
#include "game/tools/CostLine.h"

namespace config {
struct ItemAmount;
}

namespace game {

struct EquipRecord;

inline constexpr std::string_view kEquipSheet = "res/newui/equip.csprite";

/// A tab's red dots by position (the synthesis tab's by recipe); the gem tab's values are codes 1 to 3, the others' 1.
using ForgeDots = std::map<int, int>;

/// An entry of a forge tab's list: the piece worn at a position, drawn anew from the bag at each redraw. A tap anywhere
/// on it selects it, never the item's tip; its frame shows whether it is selected.
class ForgeEntry : public ItemOf<int> {
public:
    int pos() const { return data(); }
    /// Null once the position is empty.
    const EquipRecord* piece() const;
    void setPop(bool show);

protected:
    void openViewCallBack() override;
    void selectChange(bool isSelected) override;
    /// The name of the entry's item cell in its layout.
    virtual std::string_view cellName() const { return "itemEquip"; }

private:
    std::optional<bool> _shownPop;
};

class ForgeTab : public TabPage {
public:
    /// From the forge controller, whenever it works the tab's dots out while the tab is open.
    virtual void updatePop(const ForgeDots& dots) = 0;

    // The replies, each handed by the controller to the tab that sends its request.
    virtual void strengthResult(const proto::U16101& /*result*/) {}
    virtual void qualityResult(const proto::U16103& /*result*/) {}
    virtual void upgradeResult(const proto::U16105& /*result*/) {}
    virtual void stonePutOnResult() {}
    virtual void stoneUnloadResult() {}
    virtual void stoneUpgradeResult() {}
    virtual void jingLianResult(const proto::U16117& /*result*/) {}
    virtual void smeltResult() {}
};

/// A forge tab over the worn pieces.
class ForgePieceTab : public ForgeTab {
public:
    void updatePop(const ForgeDots& dots) override;
    void showCallback() override { _firstRefresh = true; }
    /// The position of the chosen entry, or none.
    std::optional<int> selectedPos() const;

protected:
    /// The entry at that row (from 1), or null.
    virtual ForgeEntry* entryAt(int row) const = 0;
    virtual int entryCount() const = 0;
    virtual util::ListViewCore& entryList() = 0;
    /// Chooses the entry that the dots lead to, once every entry shows its own.
    virtual void reselect(const ForgeDots& dots) = 0;
    /// Draws the piece at the position, which has just been selected.
    virtual void onSelect(int pos) = 0;

    /// Selects the entry; nothing when it is selected already.
    void selectRow(int row);
    /// Scrolls a chosen entry later than the fourth into view, and draws its piece.
    void entryChosen(const ForgeEntry& entry);
    static bool hasDot(const ForgeDots& dots, std::optional<int> pos);
    /// Shows what the next raise consumes in the cost row ("Text_32", "itemConsume", "textConsume",
    /// "textConsumeNum"): the item, its name in its quality's colour and "owned/needed", white when the bag covers it
    /// and red when not, and hands `covered` whether it does at each change. Without a cost the row hides and empties.
    void showRaiseCost(const config::ItemAmount* cost, std::function<void(bool covered)> covered);

    CostLine _cost{scope()};

    bool _firstRefresh = false;
    bool _afterResult = false;
};

/// A forge tab whose entries are of class `Entry`.
template <std::derived_from<ForgeEntry> Entry>
class ForgeTabOf : public ForgePieceTab {
public:
    util::ListView<Entry>& list() { return _list; }

protected:
    /// Fills the list over the widget with the worn positions, ascending, and selects nothing yet.
    void initEquipList(engine::ListView& list, const std::vector<int>& positions, float interval = 4) {
        _list.createView(list, {.interval = interval});
        _list.setSelectEventListener([this](Entry& entry) { entryChosen(entry); });
        _list.setDataList(positions);
    }

    ForgeEntry* entryAt(int row) const override { return _list.getItem(row); }
    int entryCount() const override { return _list.getItemCount(); }
    util::ListViewCore& entryList() override { return _list; }

private:
    util::ListView<Entry> _list;
};

}  // namespace game
