/*
 * Draws a tree of runes that can be made and, for the chosen one, its icon, costs, success rate
 * and make button. A tree click goes through btnTreeClick to updateInfo, which picks the ordinary
 * or the better recipe, and on to updateInfoById, which draws the costs and enables the button by
 * what the bag holds. The controller's MAKE_POPLIST event sends the shown entry down that path
 * again through updatePop. The page's _gid, _data and _canMakeType remember what was last shown,
 * so a repeat only recounts the amounts unless the entry or its makeable kind has changed.
 */
#include "game/fuwenOver/FuwenMakeView.h"

#include <fmt/format.h>

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "game/bag/BagCtrl.h"
#include "game/common/GameItem.h"
#include "game/fuwenOver/FuwenOverCtrl.h"
#include "game/fuwenOver/FuwenOverEvent.h"
#include "game/fuwenOver/FuwenOverTexts.h"
#include "util/ColorData.h"
#include "util/ColorTools.h"

namespace game {
namespace {

const FuwenPageRegistration<FuwenMakeView> kPage(FuwenTab::kMake);

constexpr std::string_view kCommonSheet = "res/newui/common.csprite";
constexpr engine::Color kCaptionColor{255, 249, 226, 255};
constexpr std::string_view kActiveName = "#97ff69";
constexpr std::string_view kInactiveName = "#ffffff";
constexpr int kPerMille = 10;

const RuneMaking& making() {
    return FuwenOverCtrl::instance->model().making();
}

/// A rate per mille as a percentage in its shortest form: 1000 as "100", 955 as "95.5".
std::string percentOf(int ratio) {
    if (ratio % kPerMille == 0) return fmt::format("{}", ratio / kPerMille);
    return fmt::format("{}.{}", ratio / kPerMille, std::abs(ratio % kPerMille));
}

FashionBtnTree::Param treeParam(std::function<void(int, int)> callback) {
    FashionBtnTree::Param param{.callback = std::move(callback), .triangle = true};
    param.bigBtnParam = {.res = std::string(kCommonSheet),
                         .tab_n = "three_tab_n.png",
                         .tab_s = "three_tab_s.png",
                         .size = {270, 50},
                         .color = kCaptionColor,
                         .space_y = 13,
                         .fontSize = 22,
                         .tabN_capInset = engine::Rect{{67, 25}, {4, 4}}};
    param.smallBtnParam = {.size = {250, 90}, .space_y = 5, .offSet_X = 10};
    return param;
}

}  // namespace

// An entry of the tree
// --------------------------------------------------------------------------------------------------

void FuwenMakeItem::init() {
    _uiPath = "src/data/ui/fuwenOver/FuwenMakeItemUI";
    on("detailBtnClick", [this] { clicked(); });
}

void FuwenMakeItem::openViewCallBack() {
    auto& cell = nested<GameItem>("itemIcon");
    cell.setIsShowTips(false);
    cell.setTouchEnabled(false);
    setRedPoint(false);
    setStateChangedToNormal();
}

void FuwenMakeItem::updateData(int gid) {
    _gid = gid;
    _data = making().entry(gid);
    if (!_data) return updateActive();
    nested<GameItem>("itemIcon").setData(ItemInfo(_data->icon));
    const config::ItemRow* row = config::ItemData.DATA1.find(_data->icon);
    setText("nameText", row ? row->name : "");
    updateActive();
}

void FuwenMakeItem::updateActive() {
    _canMakeType = _data ? RuneMaking::makeableKind(*_data) : RuneMaking::kNone;
    const bool active = _canMakeType > RuneMaking::kNone;
    text("nameText").setTextColor(util::ColorTools::ConvertHexToRGB(active ? kActiveName : kInactiveName));
    setVisible("stateText", active);
    setVisible("redPoint", active);
}

void FuwenMakeItem::setStateChangedToPressed() {
    setVisible("bg2", true);
    setVisible("bg", false);
}

void FuwenMakeItem::setStateChangedToNormal() {
    setVisible("bg2", false);
    setVisible("bg", true);
}

void FuwenMakeItem::setRedPoint(bool shown) {
    setVisible("redPoint", shown);
}

// A material
// -----------------------------------------------------------------------------------------------------------

void FuwenMakeIcon::init() {
    _uiPath = "src/data/ui/fuwenOver/FuwenMakeIconUI";
}

bool FuwenMakeIcon::setData(const config::ItemAmount* cost) {
    if (!cost) return false;
    _cost = *cost;
    if (cost->base_id != _shownItem) {
        nested<GameItem>("itemIcon").setData(ItemInfo(*cost));
        _shownItem = cost->base_id;
    }
    return updateData();
}

bool FuwenMakeIcon::updateData() {
    if (!_cost) return false;
    const int64_t owned = BagCtrl::instance->getItemNum(_cost->base_id);
    // Holding exactly the needed amount is enough: 5 of 5 gives true, 4 of 5 gives false and the
    // red colour.
    const bool held = _cost->num <= owned;
    engine::Text& amounts = text("stateText");
    amounts.setString(fmt::format("（{} / {}）", owned, _cost->num));
    amounts.setTextColor(
        util::ColorTools::ConvertHexToRGB(held ? util::ColorData::ITEM_NUM_COLOR : util::ColorData::RED_COLOR));
    return held;
}

// The page
// -------------------------------------------------------------------------------------------------------------

void FuwenMakeView::init() {
    _uiPath = "src/data/ui/fuwenOver/FuwenMakeUI";
    addResource("res/newui/huanxing.csprite");
    on("onMakeClick", &FuwenMakeView::onMakeClick);
    // Wrapped in lambdas because a member pointer would not carry the default argument; a tap must
    // run with silent false so that the costs are redrawn.
    on("onChooseLow", [this] { onChooseLow(); });
    on("onChooseHigh", [this] { onChooseHigh(); });
}

void FuwenMakeView::openViewCallBack() {
    _cfgData = FuwenOverCtrl::instance->makeTabList();
    auto& list = get<engine::ListView>("listEquip");
    list.removeAllItems();
    listen(FuwenOverEvent::MAKE_POPLIST, &FuwenMakeView::updatePop);
    button("makeBtn").setEnabled(false);
    setText("descText", "");
    // Without entries there is nothing to choose: the tree stays empty and the button disabled.
    if (_cfgData.empty()) return;

    std::vector<FashionBtnTree::Entry> entries;
    for (const RuneMakeGroup& group : _cfgData) entries.push_back({group.titleName, group.treeList});
    // btnTreeIndex hands the tree an entry as group times 100 plus entry, so 203 is the third
    // entry of group 2.
    auto& tree = list.getContainer().add<FashionBtnTree>(treeParam(guard(&FuwenMakeView::btnTreeClick)),
                                                         std::move(entries), FuwenOverCtrl::instance->btnTreeIndex(),
                                                         FashionBtnTree::entriesOf<FuwenMakeItem>());
    // Stored before open(), because a choice reported while the tree opens would reach
    // selectedRow, which looks through this handle.
    _btnTree = tree;
    tree.open();
}

// Zeroed indices match no entry, since both count from 1, and an empty _gid makes the next
// updateInfo count as a change. Without these resets, a reopened page that lands on the same entry
// would return early from btnTreeClick, with the panel undrawn and the button disabled.
void FuwenMakeView::closeViewCallBack() {
    _btnTree = {};
    _gid.reset();
    _data = nullptr;
    _bigIndex = 0;
    _detailIndex = 0;
    _canMakeType = 0;
    _itemList.clear();
}

FuwenMakeItem* FuwenMakeView::selectedRow() const {
    return _btnTree ? dynamic_cast<FuwenMakeItem*>(_btnTree->getSelectItem()) : nullptr;
}

void FuwenMakeView::refreshRows() {
    if (!_btnTree) return;
    for (const auto& entry : _btnTree->getDetailBtnList()) {
        if (auto* row = dynamic_cast<FuwenMakeItem*>(entry.get())) row->updateActive();
    }
}

// Both numbers count from 1: group 2, entry 1 reads _cfgData[1].treeList[0]. A repeat of the
// stored pair returns before the right-hand side is touched, and numbers outside the lists show
// nothing.
void FuwenMakeView::btnTreeClick(int group, int entry) {
    if (group != _bigIndex) refreshRows();
    if (group == _bigIndex && entry == _detailIndex) return;
    _bigIndex = group;
    _detailIndex = entry;
    if (group < 1 || group > std::ssize(_cfgData)) return;
    const std::vector<int>& gids = _cfgData[static_cast<size_t>(group - 1)].treeList;
    if (entry < 1 || entry > std::ssize(gids)) return;
    updateInfo(gids[static_cast<size_t>(entry - 1)]);
}

void FuwenMakeView::updatePop(const TreeDots& map) {
    if (_btnTree) _btnTree->setPop(map);
    // The rows must be recounted before updateInfo, which takes the makeable kind from the
    // selected row; in the other order it would still see the kind from before the bag changed.
    refreshRows();
    if (_gid) updateInfo(*_gid);
}

bool FuwenMakeView::isHighChosen() const {
    return get<engine::CheckBox>("checkBox2").isSelected();
}

void FuwenMakeView::updateInfo(int gid) {
    const FuwenMakeItem* row = selectedRow();
    const int kind = row ? row->getCanMakeType() : RuneMaking::kLow;
    // A change of kind counts as well: when new materials lift the entry from 1 to 2, the better
    // recipe is chosen by itself. With entry and kind unchanged, the boxes and icons stay and the
    // player's own choice of recipe holds.
    const bool changed = !_gid || gid != *_gid || kind != _canMakeType;
    _gid = gid;
    _canMakeType = kind;
    _data = making().entry(gid);
    if (!_data) return;
    if (changed) {
        nested<GameItem>("itemIcon").setData(ItemInfo(_data->icon));
        if (kind == RuneMaking::kHigh) {
            // Silent, because updateInfoById below draws the recipe once the boxes are set;
            // otherwise it would be drawn twice.
            onChooseHigh(true);
        } else {
            onChooseLow(true);
        }
    }
    updateInfoById(isHighChosen() ? _data->high : _data->low, changed);
}

void FuwenMakeView::updateInfoById(int recipe, bool rebuild) {
    const config::CombineTables::RuneRecipe* shown = RuneMaking::recipe(recipe);
    if (!shown) return;
    bool held = false;
    // Without a rebuild the icons of the same recipe are kept and only recounted. A recipe with an
    // empty loss leaves held false, so its button is disabled.
    if (!shown->loss.empty()) held = rebuild ? addItemList(shown->loss) : updateItemList();
    setText("descText", config::lang[FuwenOverTexts::kSuccessRate] + percentOf(shown->ratio) + "%");
    updateSBtnColor(held);
}

void FuwenMakeView::updateSBtnColor(bool held) {
    button("makeBtn").setEnabled(held);
}

bool FuwenMakeView::addItemList(const config::Losses& loss) {
    for (const auto& icon : _itemList) {
        if (icon) icon->root().removeFromParent();
    }
    _itemList.clear();
    engine::Node& holder = node("itemNode");
    bool held = true;
    for (const config::ItemAmount& cost : loss) {
        auto& icon = addTemplate<FuwenMakeIcon>(holder);
        icon.root().setPosition(kIconStep * static_cast<float>(_itemList.size()), 0);
        _itemList.emplace_back(icon);
        // setData comes first in the && so that an icon is filled in even after an earlier
        // material was found short.
        held = icon.setData(&cost) && held;
    }
    // Half a step to the left for each icon: three of them put the holder at 850 - 50 * 3 = 700,
    // one puts it at 800.
    holder.setPositionX(kIconsCentre - kIconStep / 2 * static_cast<float>(loss.size()));
    return held;
}

bool FuwenMakeView::updateItemList() {
    bool held = true;
    for (const auto& icon : _itemList) {
        if (icon) held = icon->updateData() && held;
    }
    return held;
}

void FuwenMakeView::onChooseLow(bool silent) {
    get<engine::CheckBox>("checkBox").setSelected(true);
    get<engine::CheckBox>("checkBox2").setSelected(false);
    if (!silent && _data) updateInfoById(_data->low, true);
}

void FuwenMakeView::onChooseHigh(bool silent) {
    get<engine::CheckBox>("checkBox").setSelected(false);
    get<engine::CheckBox>("checkBox2").setSelected(true);
    if (!silent && _data) updateInfoById(_data->high, true);
}

void FuwenMakeView::onMakeClick() {
    if (!_data) return;
    // The recipe follows the boxes at the moment of the click. The costs are not counted again
    // here, as the button is enabled by the last count in updateInfoById.
    FuwenOverCtrl::instance->makeFuwen(isHighChosen() ? _data->high : _data->low);
}

}  // namespace game
