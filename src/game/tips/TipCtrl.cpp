/*
 * Turns an item, or a bag cell that holds one, into a newly added tip view whose class follows
 * from a `Kind`. `openView` serves the bag and opens the tip beside the cell, while `getView` only
 * makes the view and leaves the opening to its caller. The functions registered as `GameItemTips`
 * offer that second path in separate steps: make, open, then place. Rule texts and record lists
 * have no kind and go through `view` instead of `addTip`.
 */
#include "game/tips/TipCtrl.h"

#include "engine/base/Log.h"
#include "game/common/GameItem.h"
#include "game/tips/AdvancedTipView.h"
#include "game/tips/DescTipView.h"
#include "game/tips/EquipTipView.h"
#include "game/tips/MaterialTipView.h"
#include "game/tips/PieceTipView.h"
#include "game/tips/RuneTipView.h"
#include "game/tips/TipsLogsView.h"

namespace game {
namespace {

const sys::ModuleRegistration<TipCtrl> kModule("tip");

constexpr int kBagColumns = 9;

// The registered functions receive a plain `BaseView`, so they must be given a tip that `make`
// returned.
ItemTipView& tipOf(BaseView& tip) {
    return engine::checkedCast<ItemTipView>(tip);
}

// The controller is looked up when `make` is called, not here, because this object is built during
// static initialisation.
const GameItemTipsRegistration kGameItemTips(GameItemTips{
    .make = [](const ItemInfo& item) -> BaseView* { return TipCtrl::instance->getView(item); },
    .open = [](BaseView& tip, const ItemInfo& item,
               std::function<void()> placed) { tipOf(tip).open({.item = item, .openCallback = std::move(placed)}); },
    .centreOn = [](BaseView& tip, engine::Vec2 point) { tipOf(tip).setPosition(point); },
    .putBeside = [](BaseView& tip, const engine::Node& anchor,
                    engine::Vec2 offset) { tipOf(tip).fixPosition(anchor, offset); },
});

}  // namespace

TipCtrl::Kind TipCtrl::getKind(int group) {
    switch (group) {
        case config::ITEMTYPE_EQUIP: return EQUIP_TIP;
        case config::ITEMTYPE_EXTERIOR: return ADVANCED_TIP;
        case config::ITEMTYPE_DEBRIS: return PIECE_TIP;
        case config::ITEMTYPE_FUWEN: return RUNE_TIP;
        default: return MATERIAL_TIP;
    }
}

void TipCtrl::openView(Kind kind, engine::Node& node, int index, ItemTipView* compare) {
    const std::optional<ItemRecord>& item = getClass<GameItem>(node).getData();
    ItemTipView* tip = item ? addTip(kind) : nullptr;
    // An empty cell and a kind without a tip both end here. No new tip takes over `compare` in
    // that case, so it is cleaned up at once.
    if (!tip) {
        if (compare) compare->clean();
        return;
    }

    // The index is shifted to start from 0 for the remainder and then back: with 9 columns, 9
    // gives 8 % 9 + 1 = 9, and 10 gives 9 % 9 + 1 = 1.
    const BagPlace place{.box = {node.convertToWorldSpace({}), node.getContentSize()},
                         .column = (index - 1) % kBagColumns + 1};
    tip->openInBag(*item, place, compare);
}

ItemTipView* TipCtrl::addTip(Kind kind) {
    // A tip beside the worn piece's may be of the same kind, so each showing has a view of its own.
    switch (kind) {
        case PIECE_TIP: return &addView<PieceTipView>();
        case MATERIAL_TIP: return &addView<MaterialTipView>();
        case ADVANCED_TIP: return &addView<AdvancedTipView>();
        case EQUIP_TIP: return &addView<EquipTipView>();
        case RUNE_TIP: return &addView<RuneTipView>();
    }
    // Reached only by a value outside the enum, since each kind returns above.
    return nullptr;
}

ItemTipView* TipCtrl::getView(const ItemInfo& item) {
    const config::ItemRow* row = item.findRow();
    if (!row) {
        engine::logWarning("未找到id为{}的道具", item.base_id);
        return nullptr;
    }
    // A row whose `bag` is 0 is refused like a missing row, with a warning and null. An unknown
    // group is no refusal, as `getKind` falls back to the material tip.
    if (row->bag == 0) {
        engine::logWarning("道具{} 表中未找到bag属性", item.base_id);
        return nullptr;
    }
    return addTip(getKind(row->group));
}

void TipCtrl::openDesc(std::optional<std::string> title, std::optional<std::string> content) {
    view<DescTipView>().open({std::move(title), std::move(content)});
}

void TipCtrl::openLogsView(LogRecords records) {
    // An open list is refilled in place. Otherwise the records move into the view, which fills
    // itself from them in its open callback.
    if (TipsLogsView* open = shown<TipsLogsView>()) {
        open->reset(records);
    } else {
        view<TipsLogsView>().open(std::move(records));
    }
}

}  // namespace game
