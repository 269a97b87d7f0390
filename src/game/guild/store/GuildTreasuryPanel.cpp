/*
 * Shows the treasury's items as a grid and its record one day at a time. After a delay it requests
 * both and starts listening: the item reply fills _items, which are copied into the cells, and the
 * log reply fills _days, of which one day is laid out. _items, _cells and _target share one index,
 * so a change to the list refills the grid before a target is set again. Touches move the target
 * and the buttons act on it; the reply with its applicants opens the hand-out pop-up.
 */
#include "game/guild/store/GuildTreasuryPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/cfg/GuildData.h"
#include "data/cfg/Lang.h"
#include "data/table/TextFormat.h"
#include "engine/base/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/base/Notices.h"
#include "game/guild/GuildCtrl.h"
#include "game/guild/GuildEvent.h"
#include "game/guild/store/GuildDistributionPanel.h"
#include "game/guild/store/GuildStoreTexts.h"
#include "game/guild/store/GuildTreasuryCtrl.h"
#include "game/guild/store/GuildTreasuryLogItem.h"
#include "sys/Time.h"
#include "sys/TimerManager.h"

namespace game {
namespace {

constexpr float kCellGap = 16;
// 80 + 16 = 96 from one cell's edge to the same edge of the next.
constexpr float kCellStep = GuildTreasuryItem::kSize + kCellGap;
constexpr float kLogGap = 5;
/// A touch that ends further than this from where it began picks no cell.
constexpr float kTapDistance = 30;
constexpr double kRequestDelay = 100;
constexpr int64_t kGuildTreasuryPanelDay = 86400;
constexpr std::string_view kLogToken = "GuildTreasuryPanelListView";
/// A treasury holds fewer; a list beyond this is cut rather than built cell by cell in one frame.
constexpr size_t kMostItems = 400;

}  // namespace

void GuildTreasuryPanel::init() {
    _uiPath = "src/data/ui/guild/TreasuryPanel";
    on("applyButtonOnClick", &GuildTreasuryPanel::applyButtonOnClick);
    on("distributionButtonOnClick", &GuildTreasuryPanel::distributionButtonOnClick);
    on("leftArrowButtonOnClick", &GuildTreasuryPanel::leftArrowButtonOnClick);
    on("rightArrowButtonOnClick", &GuildTreasuryPanel::rightArrowButtonOnClick);
}

void GuildTreasuryPanel::openViewCallBack() {
    _items.clear();
    _cells.clear();
    _target.reset();
    // Without a value no log has arrived yet, and the arrows do nothing.
    _days.reset();
    _dayIndex = 0;
    setVisible("dateText", false);
    auto& tips = text("tipsText");
    tips.setString(config::formatText(tips.getString(), {config::GuildData.DATA5.apply_store.value}));
    // Both buttons stay disabled until enableButtons finds the player's powers, after the item
    // list or a tap on a cell.
    button("distributionButton").setEnabled(false);
    button("applyButton").setEnabled(false);
    button("leftArrowButton").setEnabled(false);
    button("rightArrowButton").setEnabled(false);
    node("touch").attach(engine::TouchListener{.began = bind(&GuildTreasuryPanel::onTouchBegan),
                                               .ended = bind(&GuildTreasuryPanel::onTouchEnded)});
    // With no items yet, this draws the least grid: 5 rows of 8 empty cells.
    fillGrid();
    addTimer(kRequestDelay, &GuildTreasuryPanel::startListening);
}

void GuildTreasuryPanel::startListening() {
    GuildTreasuryCtrl::instance->sendTreasuryItem();
    GuildTreasuryCtrl::instance->sendTreasuryItemLog();
    listen(GuildEvent::GUILD_TREASURY_ITEM_LIST, &GuildTreasuryPanel::onItemList);
    listen(GuildEvent::GUILD_DELETE_TREASURY_ITEM, &GuildTreasuryPanel::onItemRemoved);
    listen(GuildEvent::GUILD_TREASURY_ITEM_APPLY_LIST, &GuildTreasuryPanel::onApplicants);
    listen(GuildEvent::GUILD_TREASURY_ITEM_LOG, &GuildTreasuryPanel::onLog);
}

GuildTreasuryItem* GuildTreasuryPanel::cellAt(size_t index) const {
    // Null for an index past the grid, so callers test the result before using it.
    return index < _cells.size() ? _cells[index].get() : nullptr;
}

void GuildTreasuryPanel::onItemList(const proto::U15432& list) {
    _items.clear();
    for (const proto::ItemEntry& entry : list.list) {
        if (_items.size() == kMostItems) break;
        // list1 names the items already applied for, so the mark survives reopening the page.
        const bool applied = std::ranges::find(list.list1, entry.id, &proto::U15432::Applied::id) != list.list1.end();
        _items.push_back({.item = ItemInfo(entry), .apply = applied});
    }
    fillGrid();
    // Has to follow fillGrid, which clears the target. With an empty list the first cell is still
    // targeted, but it has no id, so the buttons answer with a notice.
    setTarget(0, true);
    enableButtons();
}

void GuildTreasuryPanel::onItemRemoved(const proto::U15433& removed) {
    std::erase_if(_items, [&](const TreasuryEntry& entry) { return entry.item.id == removed.id; });
    // The items after the removed one move up a cell, so the old target could now mean another
    // item; the grid is redrawn and the first cell targeted.
    fillGrid();
    setTarget(0, true);
}

void GuildTreasuryPanel::onApplicants(const proto::U15436& applicants) {
    const auto entry = std::ranges::find(_items, applicants.id, [](const TreasuryEntry& e) { return e.item.id; });
    // The item may have left the treasury before its applicants arrived; then no pop-up opens.
    if (entry == _items.end()) return;
    GuildCtrl::instance->addView<GuildDistributionPanel>().open({.item = entry->item, .data = applicants});
}

void GuildTreasuryPanel::fillGrid() {
    auto& grid = get<engine::ScrollView>("ScrollView");
    const int rows = treasuryRows(_items.size());
    const size_t cells = static_cast<size_t>(rows) * kTreasuryColumns;
    const engine::Size view = grid.getContentSize();
    // The last row has no gap below it: 5 rows take 5 * 96 - 16 = 464. A taller box sets the
    // height instead, so that the rows start at its top.
    const float height = std::max(view.height, rows * kCellStep - kCellGap);
    grid.setInnerContainerSize({view.width, height});
    // Existing cells are reused; only the surplus is taken off the grid, or the shortfall added.
    while (_cells.size() > cells) {
        if (_cells.back()) _cells.back()->root().removeFromParent();
        _cells.pop_back();
    }
    while (_cells.size() < cells) _cells.emplace_back(addTemplate<GuildTreasuryItem>(grid.getContainer()));
    for (size_t index = 0; index < cells; ++index) {
        GuildTreasuryItem& cell = *_cells[index];
        const auto row = static_cast<float>(index / kTreasuryColumns);
        const auto column = static_cast<float>(index % kTreasuryColumns);
        cell.root().setAnchorPoint({0, 1});
        // Positions count upwards, so rows are measured down from the top: index 10 is row 1,
        // column 2, at x 192 and 96 below the top.
        cell.root().setPosition(column * kCellStep, height - row * kCellStep);
        cell.reset(index < _items.size() ? std::optional(_items[index]) : std::nullopt);
        cell.setSelected(false);
    }
    _target.reset();
}

void GuildTreasuryPanel::setTarget(std::optional<size_t> cell, bool selected) {
    // The old cell is cleared first, so setting the same target again with selected true leaves it
    // framed.
    if (GuildTreasuryItem* old = _target ? cellAt(*_target) : nullptr) old->setSelected(false);
    _target = cell;
    if (GuildTreasuryItem* now = _target ? cellAt(*_target) : nullptr) now->setSelected(selected);
}

void GuildTreasuryPanel::enableButtons() {
    const auto* info = GuildCtrl::instance->getData();
    if (!info) return;
    // This only switches buttons on; without guild data they stay as they are.
    if (info->powers.store_alloc == 1) button("distributionButton").setEnabled(true);
    if (info->powers.store_apply == 1) button("applyButton").setEnabled(true);
}

std::optional<size_t> GuildTreasuryPanel::cellUnder(engine::Vec2 point) const {
    const auto& grid = get<engine::ScrollView>("ScrollView");
    const engine::Vec2 inGrid = grid.convertToNodeSpace(point);
    const engine::Size view = grid.getContentSize();
    // Cells scrolled out of the box keep their positions, so a point outside the box is turned
    // away before they are searched.
    if (inGrid.x < 0 || inGrid.y < 0 || inGrid.x > view.width || inGrid.y > view.height) return std::nullopt;
    for (size_t index = 0; index < _cells.size(); ++index) {
        const engine::Node& cell = _cells[index]->root();
        const engine::Vec2 inCell = cell.convertToNodeSpace(point);
        // Cells are 80 wide at steps of 96, so a touch in the gap between them finds none.
        if (inCell.x >= 0 && inCell.y >= 0 && inCell.x <= GuildTreasuryItem::kSize &&
            inCell.y <= GuildTreasuryItem::kSize) {
            return index;
        }
    }
    return std::nullopt;
}

bool GuildTreasuryPanel::onTouchBegan(const engine::Touch& touch) {
    if (!root().isVisible()) return false;
    const std::optional<size_t> cell = cellUnder(touch.location);
    if (!cell) return false;
    // A touch on the target clears it; on another cell it makes that the target, selected once the touch is a tap.
    setTarget(cell == _target ? std::nullopt : cell, false);
    return true;
}

void GuildTreasuryPanel::onTouchEnded(const engine::Touch& touch) {
    // Also ends here when the touch has just cleared the target. After a drag the target stays
    // set, without its frame.
    if (!_target || touch.location.distance(touch.start) > kTapDistance) return;
    // The grid may have scrolled or been refilled during the touch, so the cell under the finger
    // is looked up again.
    if (cellUnder(touch.location) != _target) return;
    setTarget(_target, true);
    enableButtons();
}

void GuildTreasuryPanel::applyButtonOnClick() {
    GuildTreasuryItem* cell = _target ? cellAt(*_target) : nullptr;
    // A cell past the last item has no id and counts as nothing chosen.
    if (!cell || !cell->getID()) return showNotice(GuildStoreTexts::kNoItemChosen);
    const auto* info = GuildCtrl::instance->getData();
    // A contribution equal to the required value is enough; missing guild data is treated as too
    // little.
    if (!info || info->total_fund < config::GuildData.DATA5.apply_store.value) {
        return showNotice(GuildStoreTexts::kFundTooLow);
    }
    GuildTreasuryCtrl::instance->sendApplyTreasuryItem(*cell->getID());
    cell->setApplyed();
    // The next fillGrid redraws the cells from _items, so without this the mark would vanish as
    // soon as another item was removed.
    if (*_target < _items.size()) _items[*_target].apply = true;
    cell->setSelected(false);
    showNotice(GuildStoreTexts::kApplied);
}

void GuildTreasuryPanel::distributionButtonOnClick() {
    GuildTreasuryItem* cell = _target ? cellAt(*_target) : nullptr;
    if (!cell || !cell->getID()) return showNotice(GuildStoreTexts::kNoItemChosen);
    // Only asks for the applicants; the pop-up opens in onApplicants when they arrive.
    GuildTreasuryCtrl::instance->sendTreasuryItemApplyList(*cell->getID());
}

void GuildTreasuryPanel::onLog(const proto::U15439& log) {
    // Filed by the server's time, which showDay also uses for the date, so that the heading and
    // the records agree.
    _days = recordsByDay(log.list, sys::Time::instance->getServerTime());
    _dayIndex = 0;
    showDay();
}

void GuildTreasuryPanel::leftArrowButtonOnClick() {
    // _dayIndex runs from 0, today, down to 1 - 3 = -2, the earliest day kept.
    if (!_days || _dayIndex <= 1 - kTreasuryDays) return;
    --_dayIndex;
    showDay();
}

void GuildTreasuryPanel::rightArrowButtonOnClick() {
    if (!_days || _dayIndex >= 0) return;
    ++_dayIndex;
    showDay();
}

// Needs _days to be set: onLog fills it first, and the arrows check it.
void GuildTreasuryPanel::showDay() {
    const int64_t shownDay = sys::Time::instance->getServerTime() + kGuildTreasuryPanelDay * _dayIndex;
    const std::tm date = engine::Clock::instance->localDate(shownDay);
    auto& dateText = text("dateText");
    // tm_mon counts from 0, so March is 2 and is shown as 03.
    dateText.setString(fmt::format("{:02}{}{:02}{}", date.tm_mon + 1, config::lang[GuildStoreTexts::kMonth],
                                   date.tm_mday, config::lang[GuildStoreTexts::kDayOfMonth]));
    dateText.setVisible(true);
    button("leftArrowButton").setEnabled(_dayIndex > 1 - kTreasuryDays);
    button("rightArrowButton").setEnabled(_dayIndex < 0);

    // Rows of the day shown before may still be waiting for their frames; unless they are
    // cancelled before the list is cleared, they would land among the new day's.
    sys::TimerManager::instance->removeTimerWithToken(kLogToken);
    auto& list = get<engine::ScrollView>("ListView");
    list.getContainer().removeAllChildren();
    // The days are stored by how far back they lie, so index -2 reads entry 2.
    const auto& records = (*_days)[static_cast<size_t>(-_dayIndex)];
    setVisible("noLog", records.empty());
    // No row will come to set the content's size, so it shrinks to the box here.
    if (records.empty()) list.setInnerContainerSize(list.getContentSize());
    _logRowHeight = 0;
    _logCount = records.size();
    for (size_t index = 0; index < records.size(); ++index) {
        // The rule counts rows from 1: of 12 records, ten are made now and the last two after one
        // frame.
        const int frame = logRowFrame(static_cast<int>(index) + 1);
        if (frame == 0) {
            addLogRow(records[index]);
        } else {
            // The row carries its own copy of the record, so it does not rely on _days staying
            // unchanged until its frame.
            addFrame(frame, [this, record = records[index]] { addLogRow(record); }, {.token = kLogToken});
        }
    }
}

void GuildTreasuryPanel::addLogRow(const proto::U15439::Entry& record) {
    auto& list = get<engine::ScrollView>("ListView");
    // Taken before the row is added, so it is the row's own number from 0. The rows must therefore
    // be added in order, into a list that was cleared first.
    const size_t shown = list.getContainer().getChildren().size();
    auto& row = list.getContainer().add<GuildTreasuryLogItem>();
    row.open(record, list.getContentSize().width);
    row.setAnchorPoint({0, 1});
    if (shown == 0) {
        // Each row is as high as the first; the content is at least as high as the box.
        _logRowHeight = row.getContentSize().height;
        // Uses the day's full count rather than the rows made so far, so the scroll range is final
        // from the first row: 20 rows of 24 need 480 + 19 * 5 = 575.
        const auto count = static_cast<float>(_logCount);
        _logTop = std::max(list.getContentSize().height, count * _logRowHeight + (count - 1) * kLogGap);
        list.setInnerContainerSize({list.getContentSize().width, _logTop});
        list.jumpToTop();
    }
    // With rows 24 high, the third one's top lies 2 * 29 = 58 below the content's top.
    row.setPosition(0, _logTop - static_cast<float>(shown) * (_logRowHeight + kLogGap));
}

}  // namespace game
