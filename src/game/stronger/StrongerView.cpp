/*
 * Draws the guide's window once per opening: first the header with the role's power, the
 * recommended power and the grade, then a button tree with one tab for each listed group.
 * `_groups` links the two halves, since a clicked tab is only a number and its group is looked up
 * there. The rows of that group then come from `_cfg`, which has to be filled before the tree and
 * its callback exist.
 */
#include "game/stronger/StrongerView.h"

#include <algorithm>

#include "engine/ui/ListView.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/stronger/StrongerRules.h"
#include "util/BtnTree.h"
#include "util/tools/StepNumerals.h"

namespace game {
namespace {

constexpr float kItemGap = 6;
constexpr std::string_view kGradeSheet = "res/newui/settlement.csprite";

util::BtnTree::ButtonLook groupLook() {
    return {.tab_n = "three_tab_n.png",
            .tab_s = "three_tab_s.png",
            .size = {196, 56},
            .color = engine::Color::rgb(0xfbecb9),
            .space_y = 6,
            .fontSize = 22};
}

}  // namespace

void StrongerView::init() {
    _uiPath = "src/data/ui/stronger/StrongerUI";
    addResource("res/newui/achievement.csprite");
    addResource("res/newui/equip.csprite");
    on("btnCloseOnClick", [] { StrongerCtrl::instance->closeView(); });
    ignore("blockTouch");
}

void StrongerView::openViewCallBack() {
    StrongerCtrl& ctrl = *StrongerCtrl::instance;
    ctrl.initCFG();
    _cfg = ctrl.getCfgList();
    _list.createView(get<engine::ListView>("listItem"), {.interval = kItemGap});
    showHeader();
    showBtnTree();
}

// Dropping the handle here is what makes getBtnTree return null until the next opening.
void StrongerView::closeViewCallBack() {
    _list.clean();
    _btnTree = {};
}

void StrongerView::showHeader() {
    const int64_t power = MainRoleVo::instance ? MainRoleVo::instance->role_fc : 0;
    setText("myPower", std::to_string(power));
    const auto recommended = StrongerCtrl::instance->getFightByFuncId().value_or(StrongerCtrl::Recommended{});
    setText("NeedPower", std::to_string(recommended.power));

    const int rowLev = recommended.rowLev.value_or(0);
    // Whole division gives the step: level 350 gives 3, while a level below 100, or no
    // recommendation, gives 0 and leaves the badge untouched.
    if (const int64_t step = rowLev / 100; step > 0) {
        util::Tools::setStepBadge(node("stage_num"), step);
        setVisible("stage_image", true);
    }
    image("Image_5").loadCSprite(kGradeSheet, "settlement_" + StrongerRules::gradeOf(rowLev, power) + ".png");
}

void StrongerView::showBtnTree() {
    _groups.clear();
    std::vector<util::BtnTree::Entry> entries;
    for (const auto& [group, title] : StrongerCtrl::instance->getNameList()) {
        // Filled in the same pass as `entries`, so the group at index i belongs to tab i + 1.
        _groups.push_back(group);
        entries.push_back({title.titleName, title.treeList});
    }
    auto& list = get<engine::ListView>("btnlist");
    list.removeAllItems();
    util::BtnTree::Param param{.callback = [this](int tab, int child) { btnTreeClick(tab, child); },
                               .bigBtnParam = groupLook()};
    _btnTree = list.getContainer().add<util::BtnTree>(std::move(param), std::move(entries));
    _btnTree->open();

    // A group without shown entries has no tab: the guide stays on the first.
    const auto wanted = std::ranges::find(_groups, getParam());
    if (wanted != _groups.begin() && wanted != _groups.end()) {
        const int tab = static_cast<int>(wanted - _groups.begin()) + 1;
        // Tab and child share one number: the third group is tab 3, and its first child is 301.
        _btnTree->selectBtn(tab * 100 + 1);
    }
}

void StrongerView::btnTreeClick(int tab, int) {
    // Tabs count from 1 and `_groups` from 0, hence the range check and the subtraction.
    if (tab < 1 || tab > static_cast<int>(_groups.size())) return;
    showDetail(_groups[static_cast<size_t>(tab - 1)]);
}

void StrongerView::showDetail(int group) {
    const auto rows = _cfg.find(group);
    // A group without rows hands over an empty list, so the previous group's entries are not kept.
    _list.setDataList(rows == _cfg.end() ? std::vector<const config::StrongerRow*>{} : rows->second);
}

}  // namespace game
