/*
 * Shows the open teams and passes the player's choices to the controller. Opening builds the
 * recycling list and shows the no-team picture until `setTeamList` brings teams. Closing drops the
 * list, so a record that comes before the next opening is ignored.
 */
#include "game/multiFuben/MultiFubenTeamListView.h"

#include "engine/ui/CheckBox.h"
#include "engine/ui/ListView.h"
#include "game/multiFuben/MultiFubenCtrl.h"

namespace game {
namespace {

const TemplateRegistration<MultiFubenTeamListView> kTemplate("game/multiFuben/MultiFubenTeamListView");

}  // namespace

void MultiFubenTeamListView::init() {
    _uiPath = "src/data/ui/multiFuben/MultiFubenTeamListView";
    on("autoChange", &MultiFubenTeamListView::autoChange);
    on("createTeam", [] { MultiFubenCtrl::instance->createTeam(); });
    on("quickJoin", [] { MultiFubenCtrl::instance->fastJoin(); });
}

void MultiFubenTeamListView::openViewCallBack() {
    // Read at each opening, since the own-team view's ready button turns the controller's setting
    // off.
    get<engine::CheckBox>("autoTeam").setSelected(MultiFubenCtrl::instance->autoReady());
    _rows = util::Tools::listViewOptimize<MultiFubenTeamListItem>(get<engine::ListView>("teamListView"), kRowLimit);
    setVisible("noTeamImg", true);
}

void MultiFubenTeamListView::setTeamList(const proto::U21002& list) {
    if (!_rows) return;
    setVisible("noTeamImg", list.list.empty());
    _rows->initItems(MultiFubenModel::pairTeams(list.list));
}

// An event other than these two leaves the setting as it is.
void MultiFubenTeamListView::autoChange(engine::Widget&, engine::WidgetEvent event) {
    if (event == engine::WidgetEvent::SELECTED) MultiFubenCtrl::instance->setAutoReady(true);
    if (event == engine::WidgetEvent::UNSELECTED) MultiFubenCtrl::instance->setAutoReady(false);
}

}  // namespace game
