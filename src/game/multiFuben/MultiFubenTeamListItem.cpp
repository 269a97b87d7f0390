/*
 * Draws a row of the open-team list. The row's `reset` keeps the entries it is given and passes
 * them to its nested cells; a cell keeps its team's id, and its join button sends that id to the
 * controller. Rows and cells are filled again with other teams, so what an earlier team left on
 * show has to be set or hidden at each filling.
 */
#include "game/multiFuben/MultiFubenTeamListItem.h"

#include <string>

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "game/multiFuben/MultiFubenCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/ColorData.h"
#include "util/ColorTools.h"
#include "util/layout/Placement.h"
#include "util/tools/HeadIcon.h"

namespace game {
namespace {

const TemplateRegistration<MultiFubenTeamItem> kCell("game/multiFuben/MultiFubenTeamItem");

constexpr size_t kHeads = 3;

}  // namespace

void MultiFubenTeamItem::init() {
    _uiPath = "src/data/ui/multiFuben/MultiFubenTeamItem";
    on("joinTeam", &MultiFubenTeamItem::joinTeam);
}

void MultiFubenTeamItem::setData(const proto::MultiTeamEntry& entry) {
    _teamId = entry.id;
    setText("roleNameText", entry.name);
    engine::Text& limit = text("zdlText");
    limit.setString(std::to_string(entry.fc));
    // The limit follows its label however many digits it has.
    util::reflow(node("zdlRow"));
    // Only a hint: the join button stays for every team, and the server judges.
    const int64_t power = MainRoleVo::instance ? MainRoleVo::instance->role_fc : 0;
    // A power equal to the limit is green. Until the role has come the power counts as 0, so a
    // limit above 0 is red.
    limit.setTextColor(util::ColorTools::ConvertHexToRGB(power < entry.fc ? util::ColorData::RED_COLOR
                                                                          : util::ColorData::GREEN_COLOR));
    for (size_t i = 0; i < kHeads; ++i) {
        engine::ImageView& head = image("roleHead" + std::to_string(i + 1));
        // A team of two shows portraits 1 and 2 and hides the third, which an earlier team may
        // have left visible.
        head.setVisible(i < entry.mems.size());
        if (i < entry.mems.size()) util::Tools::setHeadIcon(entry.mems[i].sex, entry.mems[i].icon, head);
    }
}

void MultiFubenTeamItem::joinTeam() {
    MultiFubenCtrl::instance->joinTeam(_teamId);
}

void MultiFubenTeamListItem::init() {
    _uiPath = "src/data/ui/multiFuben/MultiFubenTeamListItem";
}

void MultiFubenTeamListItem::reset(MultiTeamRow row) {
    _param = std::move(row);
    if (!_param.empty()) nested<MultiFubenTeamItem>("teamNode1").setData(_param[0]);
    // A row with a single team hides its second cell.
    setVisible("teamNode2", _param.size() > 1);
    if (_param.size() > 1) nested<MultiFubenTeamItem>("teamNode2").setData(_param[1]);
}

}  // namespace game
