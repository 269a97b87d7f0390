#include "game/tips/TipCtrl.h"

#include "engine/base/Log.h"
#include "game/base/Dialogs.h"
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

engine::Owned<ItemTipView> createTip(TipCtrl::Kind kind) {
    switch (kind) {
        case TipCtrl::PIECE_TIP: return create<PieceTipView>();
        case TipCtrl::MATERIAL_TIP: return create<MaterialTipView>();
        case TipCtrl::ADVANCED_TIP: return create<AdvancedTipView>();
        case TipCtrl::EQUIP_TIP: return create<EquipTipView>();
        case TipCtrl::RUNE_TIP: return create<RuneTipView>();
    }
    return {};
}

}  // namespace

void TipCtrl::init() {
    _descView = scope().own(create<DescTipView>());
    _logsView = scope().own(create<TipsLogsView>());
}

void TipCtrl::clean() {
    for (const auto& [kind, tip] : _bagTips) {
        if (tip) tip->clean();
    }
}

TipCtrl::Kind TipCtrl::getKind(int group) {
    switch (group) {
        case config::ITEMTYPE_EQUIP: return EQUIP_TIP;
        case config::ITEMTYPE_EXTERIOR: return ADVANCED_TIP;
        case config::ITEMTYPE_DEBRIS: return PIECE_TIP;
        case config::ITEMTYPE_FUWEN: return RUNE_TIP;
        default: return MATERIAL_TIP;
    }
}

void TipCtrl::openView(Kind kind, engine::Node& node, int index, engine::Owned<ItemTipView> compare) {
    const std::optional<ItemRecord>& item = getClass<GameItem>(node).getData();
    engine::Owned<ItemTipView> tip = item ? createTip(kind) : nullptr;
    if (!tip) return;

    const BagPlace place{.box = {node.convertToWorldSpace({}), node.getContentSize()},
                         .column = (index - 1) % kBagColumns + 1};
    tip->openInBag(*item, place, std::move(compare));
    _bagTips[kind] = *tip;
    keepUntilClosed(std::move(tip));
}

engine::Owned<ItemTipView> TipCtrl::getView(const ItemInfo& item) {
    const config::ItemRow* row = item.findRow();
    if (!row) {
        engine::logWarning("未找到id为{}的道具", item.base_id);
        return {};
    }
    if (row->bag == 0) {
        engine::logWarning("道具{} 表中未找到bag属性", item.base_id);
        return {};
    }
    return createTip(getKind(row->group));
}

void TipCtrl::openDesc(std::optional<std::string> title, std::optional<std::string> content) {
    _descView->open({std::move(title), std::move(content)});
}

void TipCtrl::openLogsView(LogRecords records) {
    if (_logsView->isOpen()) {
        _logsView->reset(records);
    } else {
        _logsView->open(std::move(records));
    }
}

}  // namespace game
