/*
 * Fills the role page in two steps: opening empties the cells and asks for the record, and initUI
 * draws the record when it arrives. The figure is built at the first record of an opening and
 * dropped at closing.
 */
#include "game/ohterPlayerInfo/OtherRolePanel.h"

#include <fmt/format.h>

#include "data/cfg/Lang.h"
#include "game/common/CommonPower.h"
#include "game/common/CommonTexts.h"
#include "game/common/GameItem.h"
#include "game/common/PlayerLook.h"
#include "game/common/RoleFigures.h"
#include "game/ohterPlayerInfo/OtherPlayerInfoCtrl.h"
#include "game/playerInfo/PlayerInfoCtrl.h"
#include "game/tools/AttrView.h"
#include "util/tools/Ids.h"
#include "util/tools/Levels.h"

namespace game {

void OtherRolePanel::init() {
    _uiPath = "src/data/ui/role/RoleUI";
    ignore("btnRoleChangeOnClick");
    ignore("btnAchievementOnClick");
}

void OtherRolePanel::openViewCallBack() {
    setVisible("handlerNode", false);
    // Emptied before the request, so that no earlier player's pieces stand here while the answer
    // is on its way.
    for (int cell = 1; cell <= kEquipCells; ++cell) nested<GameItem>(fmt::format("manItem{}", cell)).clearData();
    const Int64 rid = OtherPlayerInfoCtrl::instance->rid();
    PlayerInfoCtrl::instance->getPlayerInfo(
        rid, guard([this](const proto::U17302& info) {
            // The shown id is read anew when the answer comes, not taken from the request: the
            // controller may have moved on to another player by then, and this record would be the
            // wrong one.
            if (util::Tools::compareId(info.rid, OtherPlayerInfoCtrl::instance->rid())) initUI(info);
        }));
}

void OtherRolePanel::closeViewCallBack() {
    // initUI keeps a figure that exists, so one left over from here would give the next player
    // this one's look.
    _figure.reset();
}

void OtherRolePanel::initUI(const proto::U17302& info) {
    showRoleFigures(*this, {.dmg = info.dmg,
                            .defence = info.defence,
                            .life = info.hp_max,  // the record carries no current life
                            .critrate = info.critrate,
                            .tenacity = info.tenacity,
                            .hitrate = info.hitrate,
                            .evasion = info.evasion,
                            .dmgEnhance = info.dmg_enhance,
                            .dmgReduce = info.dmg_reduce,
                            .critEnhance = info.crit_enhance,
                            .critReduce = info.crit_reduce,
                            .pk = info.pk,
                            .charm = info.charm,
                            .name = info.name,
                            .level = info.lev,
                            .power = info.fc});
    if (!_figure) {
        _figure = engine::make<ShowTemplate>(node("RoleManNode"));
        _figure->setData(lookOf(info.show_arg));
        _figure->setmountVisible(false);
    }
    const std::string& none = config::lang[CommonTexts::kNone];
    setText("spouseName", info.partner_name.empty() ? none : info.partner_name);
    setText("guildName", info.guild_name.empty() ? none : info.guild_name);

    // In slot order, closed up over the empty slots.
    std::vector<proto::ItemEntry> worn = info.eqm_list;
    // Sorts a copy, as the record is const. Pieces at positions 2, 5 and 7 fill cells 1, 2 and 3;
    // pieces with the same position keep the record's order.
    std::ranges::stable_sort(worn, {}, &proto::ItemEntry::pos);
    for (int cell = 1; cell <= kEquipCells; ++cell) {
        auto& item = nested<GameItem>(fmt::format("manItem{}", cell));
        // Cells count from 1 and the list from 0. Cells past the list's end are emptied, and
        // pieces past the last cell are not shown.
        if (static_cast<size_t>(cell) <= worn.size()) {
            item.setData(worn[static_cast<size_t>(cell) - 1]);
        } else {
            item.clearData();
        }
    }
}

}  // namespace game
