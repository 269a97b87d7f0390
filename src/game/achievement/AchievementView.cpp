/*
 * Runs the achievement window, which switches between an overview panel and the list of one
 * sub-group. Opening it creates both list views, fills the overview and then builds the button
 * tree, whose clicks choose the rows to list. UPDATE_INFO refreshes the overview and POP_UPDATE
 * the tree's dots, while the listed rows refresh themselves. The data stays with the controller
 * and its model; the window holds pointers to catalogue rows and sorts the controller's lists in
 * place.
 */
#include "game/achievement/AchievementView.h"

#include <algorithm>

#include "data/cfg/AchievementData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/achievement/AchievementCtrl.h"
#include "game/achievement/AchievementEvent.h"
#include "game/achievement/AchievementTexts.h"
#include "game/tools/AttrView.h"
#include "util/BtnTree.h"
#include "util/tools/Attributes.h"

namespace game {
namespace {

using config::lang;

constexpr int kOverviewGroups = 4;
constexpr size_t kRecentClaims = 5;
constexpr float kRowGap = 6;

// Throws when the layout lacks the widget, so callers can use the reference without a test.
engine::Node& childOf(const engine::Node& parent, std::string_view name) {
    engine::Node* child = parent.findChild(name);
    if (!child) throw std::out_of_range(fmt::format("No widget {} in {}", name, parent.getName()));
    return *child;
}

void setTextOf(const engine::Node& parent, std::string_view name, const std::string& text) {
    engine::checkedCast<engine::Text>(childOf(parent, name)).setString(text);
}

engine::LoadingBar& barOf(const engine::Node& parent) {
    return engine::checkedCast<engine::LoadingBar>(childOf(parent, "bar"));
}

std::string fraction(int64_t done, int64_t all) {
    return fmt::format("{}/{}", done, all);
}

/// Capped at 100; nothing to reach counts as reached.
double percentOf(int64_t done, int64_t all) {
    // The test for zero also guards the division. 30 of 120 gives 25, and 130 of 120 gives 100.
    return all <= 0 ? 100 : std::min(100.0, static_cast<double>(done) * 100 / static_cast<double>(all));
}

util::BtnTree::ButtonLook groupLook() {
    return {.tab_n = "button7.png",
            .tab_s = "button6.png",
            .size = {200, 58},
            .color = engine::Color::rgb(0xfbecb9),
            .space_y = 6,
            .fontSize = 22};
}

util::BtnTree::ButtonLook subGroupLook() {
    return {.tab_n = "three_tab_n.png",
            .tab_s = "three_tab_s.png",
            .size = {176, 48},
            .color = engine::Color::rgb(0xf3e9cf),
            .space_y = 4,
            .fontSize = 20,
            .offSet_X = 12};
}

}  // namespace

void AchievementView::init() {
    _uiPath = "src/data/ui/achievement/Achievement";
    addResource("res/newui/achievement.csprite");
    on("btnCloseOnClick", [this] { close(); });
    on("TotalBtnClick", &AchievementView::TotalBtnClick);
}

void AchievementView::openViewCallBack() {
    listen(Achievement::UPDATE_INFO, &AchievementView::updateTotalView);
    listen(Achievement::POP_UPDATE, &AchievementView::updatePop);
    // Both list views must exist before initView, which hands them their rows.
    _listView.createView(get<engine::ListView>("ListView_1"), {.interval = kRowGap});
    _nearListView.createView(get<engine::ListView>("ListView_9"), {.interval = kRowGap});
    initView();
}

void AchievementView::closeViewCallBack() {
    _listView.clean();
    _nearListView.clean();
}

void AchievementView::initView() {
    updateTotalView();
    showBtnTree();
}

// The overview

void AchievementView::updateTotalView() {
    const AchievementCtrl& ctrl = *AchievementCtrl::instance;
    const auto& claimed = ctrl.getModel().totalPoint();
    // Adds up the claimed points of groups 1 to 4 as their lines are filled; a group without
    // claims is absent from the map and counts as 0.
    int64_t total = 0;
    for (int group = 1; group <= kOverviewGroups; ++group) {
        const auto found = claimed.find(group);
        const int64_t done = found == claimed.end() ? 0 : found->second;
        const int64_t all = ctrl.getGroupPoint(group);
        // The group number completes the widget's name, from Text_11 to Text_14, so a higher
        // kOverviewGroups needs further widgets in the layout.
        engine::Node& line = node(fmt::format("Text_1{}", group));
        setTextOf(line, "num", fraction(done, all));
        barOf(line).setPercent(percentOf(done, all));
        total += done;
    }
    setAchLevel(total);
    showNearList();
}

void AchievementView::setAchLevel(int64_t total) {
    const auto& levels = config::AchievementData.DATA2;
    const config::AchievementLevel* current = nullptr;
    const config::AchievementLevel* next = nullptr;
    // Looks for the row whose points are reached while those of the following key are not. The
    // last row has no successor and can't match here, which leaves it to the fallback below.
    for (const auto& [key, row] : levels) {
        const config::AchievementLevel* after = levels.find(key + 1);
        if (after && row.point <= total && total < after->point) {
            current = &row;
            next = after;
            break;
        }
    }
    // At the top level, or below the first, the level shown is the nearest one, with nothing more to reach.
    if (!current && !levels.empty()) {
        current = total < levels.begin()->second.point ? &levels.begin()->second : &std::prev(levels.end())->second;
    }
    engine::Node& block = node("levelNode");
    engine::LoadingBar& bar = barOf(block);
    if (!current) {
        setText("text_1", "");
        setTextOf(block, "num", "");
        bar.setPercent(0);
        util::Tools::flushAttrView(node("layoutAttr"), {});
        return;
    }
    setText("text_1", lang.format(AchievementTexts::kLevel, current->lev));
    if (next) {
        // The bar measures the way from this level to the next, not from zero. With levels at 100
        // and 250 points, a total of 160 shows 60/150 and fills the bar to 40 percent.
        const int64_t span = next->point - current->point;
        setTextOf(block, "num", fraction(total - current->point, span));
        bar.setPercent(percentOf(total - current->point, span));
        const config::Attrs rise = util::Tools::attrSub(current->attr, next->attr);
        util::Tools::flushAttrView(node("layoutAttr"), current->attr, &rise);
    } else {
        setTextOf(block, "num", lang[AchievementTexts::kFullLevel]);
        // This branch also serves a total below the first level, and the bar is then empty instead
        // of full.
        bar.setPercent(total >= current->point ? 100 : 0);
        util::Tools::flushAttrView(node("layoutAttr"), current->attr);
    }
}

void AchievementView::showNearList() {
    const std::vector<int>& claimed = AchievementCtrl::instance->getModel().achievementInfo();
    std::vector<const config::AchievementRow*> rows;
    // The model keeps the newest claim first, so the first five entries are the latest; with fewer
    // claims the smaller size ends the loop.
    for (size_t i = 0; i < std::min(kRecentClaims, claimed.size()); ++i) {
        // A token task takes a place but shows nothing.
        if (const config::AchievementRow* row = config::AchievementData.DATA1.find(claimed[i])) rows.push_back(row);
    }
    _nearListView.setDataList(rows);
}

// The tree and the sub-groups

void AchievementView::showBtnTree() {
    // Entries follow the ascending order of the maps and carry titles only. The numbers that the
    // tree passes to the callback are used as catalogue keys in btnTreeClick.
    std::vector<util::BtnTree::Entry> entries;
    for (const auto& [group, titles] : AchievementCtrl::instance->getSortCfgList()) {
        util::BtnTree::Entry& entry = entries.emplace_back(util::BtnTree::Entry{titles.titleName, {}});
        for (const auto& [subGroup, title] : titles.treeList) entry.treeList.push_back(title);
    }
    auto& list = get<engine::ListView>("listEquip");
    // Empties the list first, so that building the tree again doesn't leave the earlier one beside
    // it.
    list.removeAllItems();
    util::BtnTree::Param param{.callback = [this](int group, int subGroup) { btnTreeClick(group, subGroup); },
                               .triangle = true,
                               .bigBtnParam = groupLook(),
                               .smallBtnParam = subGroupLook()};
    _btnTree = list.getContainer().add<util::BtnTree>(std::move(param), std::move(entries));
    // Needs _btnTree to be set already, as updatePop returns at once without a tree.
    updatePop();
    _btnTree->open();
}

void AchievementView::updatePop() {
    // The listener is registered before the tree is built, so the event may come while there is
    // none; showBtnTree catches up on the dots itself.
    if (!_btnTree) return;
    // Built from nothing each time, so a sub-group's dot goes out when its last waiting
    // achievement has left the list. Several waiting rows of one sub-group share one dot.
    util::BtnTree::PopMap dots;
    for (const auto& [id, row] : AchievementCtrl::instance->getPopList()) dots[row->group][row->s_id] = true;
    _btnTree->setPop(std::move(dots));
}

void AchievementView::btnTreeClick(int group, int subGroup) {
    setVisible("ListView_1", true);
    widget("Button_31").setEnabled(true);
    setVisible("Panel_1", false);

    auto& catalogue = AchievementCtrl::instance->getCfgList();
    std::vector<const config::AchievementRow*>* rows = nullptr;
    // Uses find at both levels, because operator[] would add empty groups to the controller's
    // catalogue.
    if (const auto byGroup = catalogue.find(group); byGroup != catalogue.end()) {
        if (const auto found = byGroup->second.find(subGroup); found != byGroup->second.end()) rows = &found->second;
    }
    // Clears the list for an unknown sub-group; otherwise the rows of the previous choice would
    // stay on screen.
    if (!rows) return _listView.setDataList({});
    // Sorting happens on a click alone. A row claimed while the list is open changes its look but
    // keeps its place until the sub-group is chosen again.
    sortList(*rows);
    _listView.setDataList(*rows);
    get<engine::ListView>("ListView_1").jumpToTop();
}

void AchievementView::sortList(std::vector<const config::AchievementRow*>& rows) {
    // Unclaimed first, then by id. The controller's own list keeps this order.
    const AchievementCtrl& ctrl = *AchievementCtrl::instance;
    // Pairs compare the claim flag first, and false sorts before true: with 3 claimed and 7 and 9
    // not, the order is 7, 9, 3.
    std::ranges::sort(rows, {},
                      [&](const config::AchievementRow* row) { return std::pair(ctrl.isHasGot(row->id), row->id); });
}

// Reverses the switches made by btnTreeClick. The overview needs no refilling here, since
// updateTotalView also runs while its panel is hidden.
void AchievementView::TotalBtnClick() {
    setVisible("ListView_1", false);
    widget("Button_31").setEnabled(false);
    setVisible("Panel_1", true);
    if (_btnTree) _btnTree->relocaled();
}

}  // namespace game
