/*
 * Draws the whole page on opening, then lets three events redraw parts of it: attribute changes, a
 * change of sex and achievement updates. Guild, spouse and worn pieces are drawn at opening only.
 * The page owns the figure, which is made when absent and dropped on closing, so the next opening
 * builds it from the current record.
 */
#include "game/role/RoleView.h"

#include <fmt/format.h>

#include "data/cfg/Lang.h"
#include "game/achievement/AchievementCtrl.h"
#include "game/achievement/AchievementEvent.h"
#include "game/bag/BagCtrl.h"
#include "game/base/Hud.h"
#include "game/common/CommonPower.h"
#include "game/common/CommonTexts.h"
#include "game/common/GameItem.h"
#include "game/exterior/ExteriorCtrl.h"
#include "game/roleChange/RoleChangeCtrl.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/tools/AttrView.h"
#include "util/tools/Levels.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

/// The jump pair that tutorial steps wait for when the page opens.
const OpenedView kOpened{.kind = 2, .id = Value(1001)};
constexpr int kMarried = 2;

// Dereferences the record unchecked, so it must exist before the page is opened.
const MainRoleVo& role() {
    return *MainRoleVo::instance;
}

}  // namespace

void RoleView::init() {
    _uiPath = "src/data/ui/role/RoleUI";
    setNeedPlaySoundEffect(false);
    on("btnRoleChangeOnClick", [] { RoleChangeCtrl::instance->openView(); });
    on("btnAchievementOnClick", [] { AchievementCtrl::instance->showView(); });
}

void RoleView::openViewCallBack() {
    updateRoleAttr();
    if (!_figure) showShowTemplate();
    showRelations();
    showEquips();
    sys::fire(MainEvent::OPEN_VIEW, kOpened);
    ExteriorCtrl::instance->checkAllRedPoint();
    listen(Achievement::POP_UPDATE, &RoleView::updateAchievement);
    listen(RoleInfoEvent::RoleAttrChange, &RoleView::updateRoleAttr);
    listen(RoleInfoEvent::changeOf(&Attributes::role_sex), &RoleView::updateShowTemplate);
    // Called once by hand, since the listener reports only later updates.
    updateAchievement();
}

void RoleView::closeViewCallBack() {
    _figure.reset();
}

void RoleView::updateRoleAttr() {
    const MainRoleVo& vo = role();
    showRoleFigures(*this, {.dmg = vo.dmg,
                            .defence = vo.defence,
                            .life = vo.hp,  // the life now, which damage outside the page lowers
                            .critrate = vo.critrate,
                            .tenacity = vo.tenacity,
                            .hitrate = vo.hitrate,
                            .evasion = vo.evasion,
                            .dmgEnhance = vo.dmg_enhance,
                            .dmgReduce = vo.dmg_reduce,
                            .critEnhance = vo.crit_enhance,
                            .critReduce = vo.crit_reduce,
                            .pk = vo.pk_value,
                            .charm = vo.charm,
                            .name = vo.name,
                            .level = vo.role_lev,
                            .power = vo.role_fc});
}

void RoleView::updateShowTemplate() {
    // Dropped before the new one is made: a plain assignment would build the second figure under
    // RoleManNode while the first still existed.
    _figure.reset();
    showShowTemplate();
}

void RoleView::showShowTemplate() {
    _figure = engine::make<ShowTemplate>(node("RoleManNode"));
    _figure->setData(Look::of(role()));
    _figure->setmountVisible(false);
}

void RoleView::showRelations() {
    const MainRoleVo& vo = role();
    const std::string& none = config::lang[CommonTexts::kNone];
    setText("guildName", vo.guild_name.empty() ? none : vo.guild_name);
    // A spouse shows only when both tests hold: type 2 with an empty name, or another type with a
    // name, gives the none text.
    setText("spouseName", vo.marry_type == kMarried && !vo.marry_name.empty() ? vo.marry_name : none);
}

void RoleView::showEquips() {
    const std::map<int, EquipRecord>& worn = BagCtrl::instance->getEquipList();
    // Slots count from 1, both as keys of the worn map and in the node names, manItem1 onwards.
    for (int slot = 1; slot <= kEquipCells; ++slot) {
        auto& cell = nested<GameItem>(fmt::format("manItem{}", slot));
        const auto piece = worn.find(slot);
        if (piece == worn.end()) {
            // Emptied explicitly, so that a cell does not keep a piece drawn at an earlier
            // opening.
            cell.clearData();
        } else {
            cell.setData(piece->second);
        }
        // With ten cells the half is 5: slot 5 takes the left offset, slot 6 the right one.
        cell.setFixPos(slot <= kEquipCells / 2 ? kLeftColumnTipOffset : kRightColumnTipOffset);
    }
}

void RoleView::updateAchievement() {
    util::Tools::addRedPoint(node("btnRoleChange_0"), AchievementCtrl::instance->isHaveNeedGetAch());
}

}  // namespace game
