/*
 * Shows the sorted schedule and the details of one selected row. Opening fills the list and
 * selects a row; the list's select event leads to selectRow, which stores the table row in
 * _selected and fills the details. The two buttons and the late arrival of the title picture then
 * work from _selected, so they do nothing while it is null. Closing releases the picture request,
 * the selection and the list.
 */
#include "game/activeHall/ActiveHallView.h"

#include "data/cfg/ActiveHallData.h"
#include "data/cfg/Lang.h"
#include "engine/base/Random.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "game/activeHall/ActiveHallCtrl.h"
#include "game/activeHall/ActiveHallTexts.h"
#include "game/base/Hud.h"
#include "game/common/CommonCtrl.h"
#include "game/common/CommonTexts.h"
#include "game/common/GameItem.h"
#include "game/common/RunningActivity.h"
#include "game/jump/JumpManager.h"
#include "game/operate/OperateCtl.h"
#include "game/tips/TipCtrl.h"

namespace game {
namespace {

constexpr int kRewardCells = 4;
constexpr float kRowGap = 6;
/// The jump that leads to this page; the tutorial waits for it.
constexpr int kOwnJumpKind = 1;
constexpr int kOwnJumpId = 61;

std::string titleSheetOf(int type) {
    return fmt::format("res/newui/activeHall/activeHall_{}.csprite", type);
}

}  // namespace

void ActiveHallView::init() {
    _uiPath = "src/data/ui/activeHall/ActiveHallUI";
    on("joinBtnOnClick", &ActiveHallView::joinBtnOnClick);
    on("openDescClick", &ActiveHallView::openDescClick);
}

void ActiveHallView::openViewCallBack() {
    sys::fire(MainEvent::OPEN_VIEW, OpenedView{kOwnJumpKind, kOwnJumpId});
    const ActiveHallRules::Today today = ActiveHallCtrl::today();
    const std::vector<const config::ActivityRow*> rows =
        ActiveHallRules::sortForList(ActiveHallCtrl::instance->getTodayList(), today);

    _list.createView(get<engine::ListView>("ListView"), {.interval = kRowGap});
    // Set before the first selection below, since the details are filled only through this
    // listener.
    _list.setSelectEventListener([this](ActiveHallItem& item) { selectRow(item); });
    _list.setDataList(rows);

    // A parameter that is not a number leaves the choice to the rules, which prefer a running row,
    // then one still ahead.
    const std::optional<int> wanted = _param.isNumber() ? std::optional(_param.asInt()) : std::nullopt;
    const std::optional<size_t> first = ActiveHallRules::initialSelection(rows, today, wanted);
    // With nothing held today there is no row to describe, so the reward cells and the details are
    // hidden and no selection is made.
    if (!first) {
        for (int cell = 1; cell <= kRewardCells; ++cell) setVisible(fmt::format("Item_{}", cell), false);
        return setVisible("detail", false);
    }
    // The list counts its rows from 1, while initialSelection counts from 0.
    _list.selectToIndex(static_cast<int>(*first) + 1);
    auto& list = get<engine::ListView>("ListView");
    list.forceDoLayout();
    // The jump needs the positions of the new rows, hence the forced layout before it. With index
    // 2 of 10 rows the list scrolls to 20 percent.
    list.jumpToPercentVertical(static_cast<float>(*first) * 100 / static_cast<float>(rows.size()));
}

void ActiveHallView::closeViewCallBack() {
    _titleSheet.unLoad();
    _selected = nullptr;
    _list.clean();
}

// Keeps a pointer to the table row and not to the list item, so the selection does not depend on
// the item's life.
void ActiveHallView::selectRow(const ActiveHallItem& item) {
    const config::ActivityRow& row = item.getItemData();
    _selected = &row;
    setVisible("detail", true);
    setText("nameLabel", row.name);
    showTitle(row);
    for (int cell = 1; cell <= kRewardCells; ++cell) {
        auto& reward = nested<GameItem>(fmt::format("Item_{}", cell));
        const bool has = cell <= std::ssize(row.award);
        reward.root().setVisible(has);
        // Cells are numbered from 1 and awards from 0, so cell 3 shows award 2. Awards beyond the
        // fourth are not shown.
        if (has) reward.setData(ItemInfo(row.award[static_cast<size_t>(cell - 1)]));
    }
    // Depends on whether the activity is open now, not on the planned hours, and is read once for
    // each selection.
    widget("joinBtn").setEnabled(isActivityOpen(row.id));
}

// The earlier request is dropped and the old picture hidden first, so that the title of the
// previous row does not stand beside the new details. The picture stays hidden if the sheet fails
// to load.
void ActiveHallView::showTitle(const config::ActivityRow& row) {
    _titleSheet.unLoad();
    engine::ImageView& picture = image("titleBG");
    picture.setVisible(false);
    const std::string sheet = titleSheetOf(row.type);
    // The callback may run after this method has returned, so it holds its own copy of the sheet
    // name and looks the image up again.
    _titleSheet = sys::CSpriteManager::instance->loadAsset(sheet, guard([this, sheet](engine::Sheet* loaded) {
                                                               if (!loaded || !_selected) return;
                                                               engine::ImageView& shown = image("titleBG");
                                                               shown.loadCSprite(sheet, "title.jpg");
                                                               shown.setVisible(true);
                                                           }));
}

void ActiveHallView::joinBtnOnClick() {
    if (!_selected) return;
    const config::ActivityRow& row = *_selected;
    // Without points on the map there is nowhere to walk to, so the jump is made at once.
    if (row.urlInfo.empty()) return sys::JumpManager::jumpToView(row.deply);

    // The last valid index, so that the random pick stays inside the list: with 3 points it draws
    // from 0 to 2.
    const int last = static_cast<int>(row.urlInfo.size()) - 1;
    const config::MapPoint& point = row.urlInfo[static_cast<size_t>(engine::Random::instance->between(0, last))];
    // The jump waits for the end of the way, so the callback carries its own copy of it and needs
    // neither this page nor _selected.
    OperateCtl::instance->doFindWayToScenePos(point.map, {static_cast<float>(point.x), static_cast<float>(point.y)},
                                              {.useFlyShoes = true,
                                               .callback = [jump = row.deply] { sys::JumpManager::jumpToView(jump); },
                                               .isFlyShoesCB = true});
    CommonCtrl::instance->cleanView();
}

void ActiveHallView::openDescClick() {
    if (_selected) TipCtrl::instance->openDesc(config::lang[CommonTexts::kRuleTitle], _selected->des);
}

}  // namespace game
