/*
 * Lets the player check items in a grid and adds up what they yield. SmeltGrid keeps the items in
 * _items while the underlying grid keeps the checked positions, counted from 1; chosen joins the
 * two, and chosenIds and gain both build on it.
 */
#include "game/common/EquipSmeltItem.h"

#include "data/cfg/ItemData.h"
#include "engine/ui/ImageView.h"

namespace game {
namespace {

constexpr std::string_view kCommonSheet = "res/newui/common.csprite";
constexpr std::string_view kCheckMark = "checkbox_s.png";
/// The mark's centre, in from the cell's right edge and up from its bottom edge.
constexpr engine::Vec2 kCheckMarkInset{21, 20};
constexpr int kCheckMarkOrder = 20;

}  // namespace

void EquipSmeltItem::init() {
    GameItem::init();
    setIsShowSelect(true);
}

engine::Node& EquipSmeltItem::createSelectBox() {
    auto& mark = root().addChild(engine::make<engine::ImageView>(kCommonSheet, kCheckMark), kCheckMarkOrder);
    // In a cell 100 wide the mark is centred at (79, 20).
    mark.setPosition({root().getContentSize().width - kCheckMarkInset.x, kCheckMarkInset.y});
    return mark;
}

int64_t smeltYield(const ItemInfo& item) {
    const config::ItemRow* row = item.findRow();
    // Items without a row, without smelt data or with a count or points of 0 or less yield
    // nothing. This also keeps the division below from dividing by zero.
    if (!row || !row->smelt || row->smelt->points <= 0 || item.quantity <= 0) return 0;
    // A server's count may be as large as it likes; the yield stops at the largest number rather than wrap.
    const int64_t points = row->smelt->points;
    // Dividing the limit tests the product without forming it. Were the limit 100 and the points
    // 30, a count of 3 would give 90, while 4 exceeds 100 / 30 = 3 and gives 100.
    return item.quantity > kMostYield / points ? kMostYield : points * item.quantity;
}

void SmeltGrid::createView(engine::ScrollView& scroll, engine::Node& emptyHint, std::function<void()> onToggle) {
    _grid.setOpenParam(GameItemParam{.canTouch = false});
    _grid.createView(scroll, {.line = kCellsInRow});
    _grid.setMultiSelect(true);
    _grid.setEmptyHint(emptyHint);
    _grid.setSelectEventListener([onToggle = std::move(onToggle)](EquipSmeltItem*) {
        if (onToggle) onToggle();
    });
}

void SmeltGrid::show(std::vector<ItemRecord> items, const std::function<bool(const ItemRecord&)>& isChosen) {
    _items = std::move(items);
    _grid.setDataList({_items.begin(), _items.end()});
    std::set<int> chosen;
    for (size_t i = 0; i < _items.size(); ++i) {
        // The grid counts positions from 1, so the item at index 0 is entered as 1.
        if (isChosen(_items[i])) chosen.insert(static_cast<int>(i) + 1);
    }
    _grid.setMultiSelectList(std::move(chosen));
}

// The pointers lead into _items and hold only until the next show or clean. A position beyond the
// list is passed over.
std::vector<const ItemRecord*> SmeltGrid::chosen() const {
    std::vector<const ItemRecord*> chosen;
    for (const int position : _grid.getMultiSelectList()) {
        if (position >= 1 && position <= std::ssize(_items))
            chosen.push_back(&_items[static_cast<size_t>(position - 1)]);
    }
    return chosen;
}

std::vector<uint32_t> SmeltGrid::chosenIds() const {
    std::vector<uint32_t> ids;
    for (const ItemRecord* item : chosen()) ids.push_back(item->id);
    return ids;
}

int64_t SmeltGrid::gain() const {
    int64_t sum = 0;
    // Added through addYields, so a total that reaches kMostYield stays there whatever follows.
    for (const ItemRecord* item : chosen()) sum = addYields(sum, smeltYield(*item));
    return sum;
}

void SmeltGrid::clean() {
    _grid.clean();
    _items.clear();
}

}  // namespace game
