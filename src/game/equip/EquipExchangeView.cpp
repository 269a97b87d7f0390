/*
 * Sells goods for forge points, one per press. On opening, the window turns its item group into a
 * kind, has the forge list its shop rows, copies that kind's tabs and gives the grid one tab's
 * rows at a time. The cells are opened with the same kind and read the points for themselves, so
 * the window's total and the cells refresh through separate listeners. A press only sends the
 * purchase request; what it changes comes back through the bag and role events.
 */
#include "game/equip/EquipExchangeView.h"

#include "data/cfg/AttrData.h"
#include "data/cfg/ItemData.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "game/bag/BagCtrl.h"
#include "game/bag/BagEvent.h"
#include "game/base/Dialogs.h"
#include "game/base/Notices.h"
#include "game/common/GameItem.h"
#include "game/common/RoundBtn.h"
#include "game/equip/CraftingTexts.h"
#include "game/equip/EquipCtrl.h"
#include "game/equip/ForgeTab.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/shop/ShopCtrl.h"

namespace game {
namespace {

/// The attribute rows of the two kinds of points.
constexpr int kDrawingPointsRow = 95;
constexpr int kClothesPointsRow = 96;
constexpr int kCellsInRow = 2;
constexpr int kTabFontSize = 22;
/// While the role's level reaches no goods of the kind.
constexpr std::string_view kNothingToExchange = "暂无可兑换的物品";

// Without a main role the points count as 0, so goods with a price above 0 stay disabled.
int64_t pointsOf(int kind) {
    return MainRoleVo::instance ? MainRoleVo::instance->getNumber(exchangePointsLabel(kind)) : 0;
}

std::string_view pointsIcon(int kind) {
    return kind == kDrawingExchange ? "ronglianIcon1.png" : "ronglianIcon2.png";
}

}  // namespace

// Serves both as the key by which the points are read and as the index of their change event, so
// the two must keep coming from here. It is empty when the attribute table lacks the row.
std::string exchangePointsLabel(int kind) {
    const auto* row = config::AttrData.DATA1.find(kind == kDrawingExchange ? kDrawingPointsRow : kClothesPointsRow);
    return row ? row->label : "";
}

// A good

void EquipSmeltExchangeItem::init() {
    _uiPath = "src/data/ui/equip/EquipSmeltExchangeItem";
    on("btnOnClick", &EquipSmeltExchangeItem::btnOnClick);
}

void EquipSmeltExchangeItem::openViewCallBack() {
    image("Image_28").loadCSprite(kEquipSheet, pointsIcon(_param));
    // Drawings count the points again only when something comes into the bag, which a purchase brings.
    if (_param == kDrawingExchange) {
        listen(BagEvent::ADD_ITEM, [this] { updataScore(); });
    } else {
        // The clothes kind follows the points themselves, as the affordable state of its cells
        // depends on nothing else.
        listen(RoleInfoEvent::NumberChanged[exchangePointsLabel(kClothesExchange)], [this] { updataScore(); });
    }
}

void EquipSmeltExchangeItem::onFlush() {
    const config::ShopExchangeRow& row = data();
    const config::ItemRow* item = config::ItemData.DATA1.find(row.base_id);
    setText("name", item ? item->name : "");
    setText("number_1", std::to_string(row.price));
    nested<GameItem>("item").setData(ItemInfo(row.base_id, 0, row.bind));
    updataScore();
}

// A drawing counts as had when the bag holds it or when the worn piece has reached its stage. For
// stage 3, a worn piece at equip_lev 3 counts and one at 2 does not; an empty position, or a type
// without one, counts as level 0.
bool EquipSmeltExchangeItem::isHad() const {
    const config::ShopExchangeRow& row = data();
    if (BagCtrl::instance->getIsHaveItem(row.base_id)) return true;
    const config::ItemRow* item = config::ItemData.DATA1.find(row.base_id);
    if (!item) return false;
    // The drawing's equipment type and the stage that it raises a piece to.
    const Value& type = item->extra[1];
    const Value& stage = item->extra[2];
    if (!type.isNumber() || !stage.isNumber()) return false;
    const std::optional<int> pos = BagModel::getEquipPosByType(type.asInt());
    const EquipRecord* worn = pos ? EquipModel::getEquipInfoByPos(*pos) : nullptr;
    return stage.asInt64() <= (worn ? worn->equip_lev : 0);
}

// Events can reach a cell that is closed or has no row yet, hence the guard before data() is used.
// Only drawings can be had; goods of the other kind keep their button.
void EquipSmeltExchangeItem::updataScore() {
    if (!isOpen() || !getData()) return;
    _points = pointsOf(_param);
    const bool had = _param == kDrawingExchange && isHad();
    engine::Button& exchange = button("btnExchange");
    exchange.setVisible(!had);
    setVisible("hasGotIcon", had);
    // Exactly the price is enough: 50 points enable a good at 50, 49 do not.
    exchange.setEnabled(_points >= data().price);
}

// Compares with the points of the last refresh, not with a fresh reading. The kind is passed on as
// the shop type, with a count of 1.
void EquipSmeltExchangeItem::btnOnClick() {
    if (!getData()) return;
    const config::ShopExchangeRow& row = data();
    if (_points < row.price) return showNotice(CraftingTexts::kTooFewPoints);
    ShopCtrl::instance->sendQuickBuyItem(_param, row.base_id, 1);
}

// The window

void EquipExchangeView::init() {
    _uiPath = "src/data/ui/equip/SmeltExchangeUI";
    _uiOrder = kAboveWindows;
    addResource("res/newui/common.csprite");
    addResource(std::string(kEquipSheet));
    on("btnCloseOnClick", &EquipExchangeView::close);
}

void EquipExchangeView::openViewCallBack() {
    _kind = _param == config::ITEMTYPE_DRAWING ? kDrawingExchange : kClothesExchange;
    // Before the grid makes its first cell, which measures the others.
    _grid.setOpenParam(_kind);
    _grid.createView(get<engine::ScrollView>("scrollview"), {.line = kCellsInRow});
    _grid.setEmptyHint(kNothingToExchange);

    EquipCtrl& forge = *EquipCtrl::instance;
    // Passing true forces the listing, so that levels gained since login bring in their goods. It
    // must come before the lookup below.
    forge.initCfg(true);
    const auto kindList = forge.specialShopList.find(_kind);
    // A copy, so that a later listing does not change the rows under the open window.
    _tabList = kindList == forge.specialShopList.end() ? decltype(_tabList){} : kindList->second;

    image("Image_28").loadCSprite(kEquipSheet, pointsIcon(_kind));
    image("Image_3").loadCSprite(kEquipSheet, _kind == kDrawingExchange ? "title2.png" : "title1.png");

    auto& column = get<engine::ListView>("TablistView_0");
    // Tabs must be numbered from 1 without a gap: with rows for 1, 2 and 4, the loop stops at 3
    // and tab 4 gets no button. The check for emptiness also covers the front() that names the
    // button.
    for (int tab = 1;; ++tab) {
        const auto rows = _tabList.find(tab);
        if (rows == _tabList.end() || rows->second.empty()) break;
        engine::Owned<RoundBtn> button = create<RoundBtn>();
        button->open({.tab = tab,
                      .callback = guard([this](int chosen) { selectedTag(chosen); }),
                      .name = rows->second.front().name,
                      .fontSize = kTabFontSize});
        // The handle is taken before the move below gives the button to the column.
        _tabs[tab] = *button;
        column.pushBackCustomItem(UITemplate::intoRoot(std::move(button)));
    }
    column.forceDoLayout();

    // _curTab is still 0 here, so this first choice is not skipped as a repeat.
    selectedTag(1);
    updataScore();
    listen(RoleInfoEvent::NumberChanged[exchangePointsLabel(_kind)], &EquipExchangeView::updataScore);
    // A jump closes it with the other windows.
    listen(View::CLOSE_VIEW, [this] { close(); });
}

// Resetting _curTab matters for the next opening: if it stayed at 1, selectedTag(1) would return
// early and leave the emptied grid without goods.
void EquipExchangeView::closeViewCallBack() {
    _curTab = 0;
    _grid.clean();
    _tabs.clear();
    _tabList.clear();
}

// Walks through the whole set of buttons, so that the one chosen before is reset too. A tab
// without rows hands the grid an empty list, for which the hint was set.
void EquipExchangeView::selectedTag(int tab) {
    if (tab == _curTab) return;
    for (const auto& [each, button] : _tabs) {
        if (!button) continue;
        if (each == tab) {
            button->selectItem();
        } else {
            button->resetItem();
        }
    }
    _curTab = tab;
    const auto rows = _tabList.find(tab);
    _grid.setDataList(rows == _tabList.end() ? std::vector<config::ShopExchangeRow>{} : rows->second);
}

void EquipExchangeView::updataScore() {
    setText("number_1", std::to_string(pointsOf(_kind)));
}

}  // namespace game
