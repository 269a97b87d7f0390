// The one way to show an item's tip, a rule text or a list of records.
#pragma once

#include "game/base/BaseCtrl.h"
#include "game/tips/ItemTipView.h"

namespace game {

struct LogRecords;

class TipCtrl final : public BaseCtrl<TipCtrl> {
public:
    enum Kind { PIECE_TIP = 1, MATERIAL_TIP, ADVANCED_TIP, EQUIP_TIP, RUNE_TIP };

    /// For the bag: the tip of the item in the cell whose root is `node`, and whose place in the grid, from 1, is
    /// `index`. `compare` is an open tip of the worn piece, which closes with it.
    void openView(Kind kind, engine::Node& node, int index, ItemTipView* compare = nullptr);
    /// A new tip of the item's kind, for one showing: open it at once, as the controller lets go of it in the frame
    /// after it has closed. Null for an item that has none.
    ItemTipView* getView(const ItemInfo& item);
    /// The kind for an item group outside the bag.
    static Kind getKind(int group);

    /// `content` is markup, whose links send the role somewhere; see `DescTipView`.
    void openDesc(std::optional<std::string> title, std::optional<std::string> content);
    /// `openLogsView(LogRecords::of<RowTemplate>(rows))`. While the list is open, this replaces its rows.
    void openLogsView(LogRecords records);

private:
    /// Null for a kind that has no tip.
    ItemTipView* addTip(Kind kind);
};

}  // namespace game
