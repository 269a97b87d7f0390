/*
 * Holds the guide's unlocked table rows with their group titles, and looks up the combat power
 * recommended for the role's level. initCFG rebuilds both maps together, so they have the same
 * groups as keys. The rows are kept as pointers into the table, not as copies.
 */
#include "game/stronger/StrongerCtrl.h"

#include "data/cfg/StrongerData.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/funcOpen/FuncOpenCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/stronger/StrongerRules.h"
#include "game/stronger/StrongerView.h"

namespace game {
namespace {

const sys::ModuleRegistration<StrongerCtrl> kModule("stronger");

// A parameter that is not a number gives no group, and showView then opens the first.
std::optional<int> groupOf(const Value& param) {
    if (param.isNumber()) return param.asInt();
    return std::nullopt;
}

const FuncOpenRegistration kEntry("fun_open_stronger",
                                  {.button = FuncButton::Fixed, .openView = [](const Value& param) {
                                       StrongerCtrl::instance->showView(groupOf(param));
                                   }});

}  // namespace

void StrongerCtrl::init() {
    _cfgList.clear();
    _nameList.clear();
}

void StrongerCtrl::clean() {
    _cfgList.clear();
    _nameList.clear();
}

std::optional<StrongerCtrl::Recommended> StrongerCtrl::getFightByFuncId(std::optional<int> funcId) const {
    const int64_t roleLev = MainRoleVo::instance ? MainRoleVo::instance->role_lev : 0;
    const config::StrongerFight* row = StrongerRules::rowFor(roleLev);
    // A level below every row gives a power of 0 without a row level. None is reserved for a row
    // that does not name the feature.
    if (!row) return Recommended{};
    if (!funcId) return Recommended{row->totalFigh, row->lev};
    const std::optional<int64_t> power = StrongerRules::fightOf(*row, *funcId);
    if (!power) return std::nullopt;
    return Recommended{*power, row->lev};
}

void StrongerCtrl::initCFG() {
    _cfgList.clear();
    _nameList.clear();
    for (const config::StrongerRow& row : config::StrongerData.DATA1) {
        // Skipping comes before either map is touched, so a group without an unlocked row gets no
        // title and no tab.
        if (!FuncOpenCtrl::checkCondition(row.deply.kind, row.deply.id)) continue;
        _cfgList[row.group].push_back(&row);
        _nameList[row.group] = {.titleName = row.gName, .treeList = {}};
    }
}

void StrongerCtrl::showView(std::optional<int> group) {
    view<StrongerView>().open(group.value_or(kFirstGroup));
}

void StrongerCtrl::closeView() {
    view<StrongerView>().close();
}

}  // namespace game
