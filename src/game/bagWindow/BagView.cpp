/*
 * Shows the bag either for ordinary use, where a tap opens an item's tip, or with a picker, where
 * a tap hands the item over and closes the window. sortItems turns the model's copies of the
 * current tab into a map from grid place to copy id, and showRows paints a range of rows from that
 * map onto 72 reused cells. Tab changes, bag changes and scrolling all end in showRows, so _items
 * and _firstRow must be right before it runs. The window has to be opened, which builds the grid,
 * before showView has any effect.
 */
#include "game/bagWindow/BagView.h"

#include <algorithm>
#include <cmath>

#include "data/cfg/Lang.h"
#include "engine/ui/ScrollView.h"
#include "game/bag/BagCtrl.h"
#include "game/bag/BagEvent.h"
#include "game/bag/BagTexts.h"
#include "game/bagWindow/BagItem.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "sys/AudioManager.h"

namespace game {
namespace {

using engine::TouchPhase;

const FuncOpenRegistration kEntry("fun_open_bag", {.button = FuncButton::Fixed,
                                                   .openView = [](const Value&) { BagCtrl::instance->showView(); }});

BagView& bagView() {
    return BagCtrl::instance->view<BagView>();
}

// build has to come before show, because showView returns at once while the window is not open.
const BagWindowRegistration kBagWindow(BagWindow{
    .isBuilt = [] { return !bagView().isClose(); },
    .build = [] { bagView().open(); },
    .show = [](ItemPicker picker) { bagView().showView(std::move(picker)); },
    .hide = [] { bagView().hideView(); },
});

constexpr int kSortWaitSeconds = 3;

constexpr int kColumns = 9;
constexpr int kRows = 8;
constexpr int kCellCount = kColumns * kRows;
/// Going down, this many rows above the view keep their cells.
constexpr int kSpareRows = 2;
constexpr float kGap = 16;
// From the edge of one cell to the same edge of the next.
constexpr float kPitch = GameItem::kSize + kGap;
constexpr float kBagLeftMargin = 4;
constexpr float kBottomMargin = 8;
constexpr float kTopMargin = 7;
// A touch that ends farther than this from its start does not count as a tap.
constexpr float kLongestTap = 30;

/// In the order of `BagContainer`.
constexpr std::array<std::string_view, 4> kTagGroup{"all", "equip", "material", "other"};

// Both the listeners and updateCurrencies run over this table, so a new row here covers both.
constexpr std::array<std::pair<std::string_view, int64_t Attributes::*>, 3> kCurrencies{{
    {"number", &Attributes::assets_gold},
    {"lockNumber", &Attributes::assets_gold_bind},
    {"copperNumber", &Attributes::assets_copper},
}};

}  // namespace

void BagView::init() {
    _uiPath = "src/data/ui/bag/BagUI";
    addResource(std::string(kItemSheet));
    addResource("res/newui/equip.csprite");
    // The window opens hidden, so showView and hideView play the sounds themselves.
    setNeedPlaySoundEffect(false);
    on("closeButtonOnClick", &BagView::hideView);
    on("sortButtonOnClick", &BagView::sortButtonOnClick);
    on("addButtonOnClick", [] { FuncOpenConfig::open("fun_open_charge"); });
    on("tagTouch", &BagView::tagTouch);
    on("scrollEvent", &BagView::scrollEvent);
    // The dimmer only keeps touches from the world.
    ignore("blockTouch");
}

void BagView::openViewCallBack() {
    tintForReview("panel");
    buildGrid();
    node("touch").attach(
        engine::TouchListener{.began = bind(&BagView::onTouchBegan), .ended = bind(&BagView::onTouchEnded)});
    root().setVisible(false);
    for (const auto& [label, field] : kCurrencies) listen(RoleInfoEvent::changeOf(field), &BagView::updateCurrencies);
    listen(BagEvent::GRID_CHANGE, &BagView::refreshView);
}

void BagView::showView(ItemPicker picker) {
    if (!isOpen()) return;
    sys::LayerManager::instance->hideMainUI();
    _callback = std::move(picker);
    // refreshView skips a hidden window, so the grid may be out of date; this reads it afresh.
    selectTag(BagContainer::All);
    updateCurrencies();
    root().setVisible(true);
    openViewSound();
}

void BagView::hideView() {
    if (!isOpen()) return;
    sys::LayerManager::instance->showMainUI();
    root().setVisible(false);
    closeViewSound();
    // The member is emptied before the call, so a picker that calls hideView again is not called a
    // second time. Null tells it that the window has closed.
    if (const auto callback = std::exchange(_callback, {})) callback(nullptr);
}

void BagView::refreshView() {
    if (!isOpen() || !root().isVisible()) return;
    sortItems();
    showRows(_firstRow, _firstRow + kRows - 1);
    // The marked cell may now hold another item.
    setVisible("selected", false);
}

// The grid

void BagView::buildGrid() {
    auto& scroll = get<engine::ScrollView>("ScrollView");
    _maxItemCount = _model.getVolume();
    // Rounded up: 100 places need 12 rows.
    const int rows = (_maxItemCount + kColumns - 1) / kColumns;
    _maxHeight =
        std::max(kPitch * static_cast<float>(rows) - kGap, scroll.getInnerContainerSize().height) + kBottomMargin;

    _cells.clear();
    for (int i = 0; i < kCellCount; ++i) {
        // Only the column is fixed here; showRows sets the height, the tag and the content
        // whenever the cell takes a new row.
        auto& cell = addTemplate<BagItem>(scroll.getContainer(), GameItemParam{.canTouch = false});
        cell.setIsShowArrow(true);
        cell.root().setPositionX(kPitch * static_cast<float>(i % kColumns) + kBagLeftMargin);
        _cells.emplace_back(cell);
    }
    scroll.setInnerContainerSize({scroll.getContentSize().width, _maxHeight + kTopMargin});
}

BagItem& BagView::cellOf(int place) const {
    // Places 1 and 73 share a cell, but places within eight successive rows never do.
    return *_cells.at(static_cast<size_t>((place - 1) % kCellCount));
}

void BagView::sortItems() {
    _items.clear();
    for (const auto& [pos, item] : _model.getItems(_tag)) {
        // The full tab keeps the gaps between the bag's own positions; the other tabs are packed
        // from 1.
        const int place = _tag == BagContainer::All ? pos : static_cast<int>(_items.size()) + 1;
        // The id is kept rather than the pointer, so showRows can look the copy up again and clear
        // the cell if it is gone.
        _items.emplace(place, item->id);
    }
}

void BagView::resetItem() {
    sortItems();
    _firstRow = 0;
    get<engine::ScrollView>("ScrollView").jumpToTop();
    showRows(0, kRows - 1);
    setVisible("selected", false);
    _selectedItem.reset();
}

// Moves only the cells whose row changes. From first row 0, reaching top row 3 gives first row 1,
// so only row 8 is painted, with the cells of row 0. A jump on to top row 20 in a large bag gives
// 18 and repaints all of rows 18 to 25.
void BagView::scrollEvent() {
    const float offset = get<engine::ScrollView>("ScrollView").getScrollOffset().y + kGap;
    const int topRow = static_cast<int>(std::floor(offset / kPitch));
    const int lastFirstRow = std::max(_maxItemCount / kColumns + 1 - kRows, 0);
    const int first = std::clamp(std::clamp(_firstRow, topRow - kSpareRows, topRow), 0, lastFirstRow);

    const int old = std::exchange(_firstRow, first);
    if (first > old) showRows(std::max(old + kRows, first), first + kRows - 1);
    if (first < old) showRows(first, std::min(old, first + kRows) - 1);
}

void BagView::showRows(int first, int last) {
    for (int place = first * kColumns + 1; place <= (last + 1) * kColumns; ++place) {
        const int row = (place - 1) / kColumns;
        BagItem& cell = cellOf(place);
        // Heights count from the bottom of the container, so row 0 gets the largest.
        cell.root().setPositionY(_maxHeight - kPitch * static_cast<float>(row + 1) + kGap);
        cell.root().setTag(place);
        // A bag below 72 places still shows eight full rows. With 100 places, the last row covers
        // 100 to 108 and only its first cell shows.
        cell.root().setVisible(place <= std::max(_maxItemCount, kCellCount));

        const auto id = _items.find(place);
        const ItemRecord* item = id == _items.end() ? nullptr : _model.getItemById(id->second);
        item ? cell.setData(*item) : cell.clearData();
    }
}

// Touches

bool BagView::onTouchBegan(const engine::Touch& touch) {
    // Cells scrolled out of view still have a position, so the touch must first lie within the
    // view itself.
    if (!widget("ScrollView").hitTest(touch.location)) return false;
    const auto hit = std::ranges::find_if(_cells, [&](const auto& cell) {
        return cell->root().isVisible() && cell->widget("Layer").hitTest(touch.location);
    });
    if (hit == _cells.end()) {
        setVisible("selected", false);
        return false;
    }
    // A second touch on a cell only closes the tip that the first one opened.
    _selectedItem = *hit == _selectedItem ? nullptr : *hit;
    return static_cast<bool>(_selectedItem);
}

void BagView::onTouchEnded(const engine::Touch& touch) {
    // Forgetting the cell here also lets the next touch on it count as a first one.
    if (touch.location.distance(touch.start) > kLongestTap) _selectedItem.reset();
    if (!_selectedItem || !_selectedItem->widget("Layer").hitTest(touch.location)) return;

    BagItem& cell = *_selectedItem;
    // A copy, so the pointer given to the picker stays valid during the call even if the cell
    // changes.
    const std::optional<ItemRecord> item = cell.getData();
    setVisible("selected", item && !_callback);
    if (!item) return;
    if (const auto pick = _callback) {
        pick(&*item);
        // hideView calls the stored picker once more, with null, as at any closing.
        return hideView();
    }
    node("selected").setPosition(cell.root().getBoundingBox().center());
    cell.doClick();
}

void BagView::tagTouch(engine::Widget& sender, TouchPhase phase) {
    if (phase == TouchPhase::BEGAN) {
        const std::string_view name = sender.getName();
        // The name up to "Tag" must be an entry of kTagGroup: "equipTag" gives "equip", index 1.
        // The index becomes the container, so the array and the enum have to keep the same order.
        const auto* key = std::ranges::find(kTagGroup, name.substr(0, name.find("Tag")));
        selectTag(static_cast<BagContainer>(key - kTagGroup.begin()));
    } else if (phase == TouchPhase::ENDED) {
        sys::AudioManager::instance->playSoundEffect("change_tab");
    }
}

void BagView::selectTag(BagContainer tag) {
    _tag = tag;
    for (const std::string_view key : kTagGroup) {
        const bool isSelected = key == kTagGroup.at(static_cast<size_t>(tag));
        setVisible(fmt::format("{}Tag_s", key), isSelected);
        setVisible(fmt::format("{}Tag_n", key), !isSelected);
    }
    // Runs after _tag is set, because sortItems reads it to choose the items.
    resetItem();
}

// The bottom row

void BagView::updateCurrencies() {
    // Without a main role the texts stay as they are; showView calls this again at the next
    // showing.
    if (!MainRoleVo::instance) return;
    for (const auto& [label, field] : kCurrencies) setText(label, std::to_string((*MainRoleVo::instance).*field));
}

void BagView::sortButtonOnClick() {
    sys::fire(BagEvent::CLICK_SORT_BTN);
    _sortRest.start(button("sortButton"), config::lang[BagTexts::kSort], kSortWaitSeconds);
    // This is the controller's sorting of the bag itself; the window's own sortItems only rebuilds
    // the map of places.
    BagCtrl::instance->sortItems();
}

}  // namespace game
