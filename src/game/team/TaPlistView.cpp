/*
 * Lists the held applications or invitations, as the window's parameter selects, and removes each
 * one once it is answered. InfoItem sends the answer and fires DELE_ITEM with the row's key, by
 * which deletItem finds the row. Team updates close the window when its requests have become
 * pointless.
 */
#include "game/team/TaPlistView.h"

#include "data/cfg/Lang.h"
#include "game/team/TeamCtrl.h"
#include "game/team/TeamEvent.h"
#include "game/team/TeamTexts.h"

namespace game {

void TaPlistView::init() {
    _uiPath = "src/data/ui/team/TaPlistViewUI";
    on("btnCloseOnClick", &TaPlistView::close);
    // The dimmer swallows touches: only the close button closes.
    ignore("blockTouch");
}

void TaPlistView::openViewCallBack() {
    listen(TeamEvent::TEAM_INFO_UPDATE, &TaPlistView::closeViewByTeamNum);
    listen(TeamEvent::DELE_ITEM, &TaPlistView::deletItem);
    showList();
}

void TaPlistView::showList() {
    TeamModel& model = TeamCtrl::instance->getModule();
    std::vector<InfoRow> rows;
    const bool isApplications = _param == kApplications;
    setVisible("t_4_0", !isApplications);
    setText("title", config::lang[isApplications ? TeamTexts::kApplications : TeamTexts::kInvitations]);
    if (isApplications) {
        for (const proto::U15322& applicant : model.getApplyList()) rows.push_back(InfoRow::of(applicant));
    } else {
        for (const TeamInvite& invite : model.getInviteList()) {
            rows.push_back(InfoRow::of(invite));
            // One dungeon invitation among ordinary ones is enough to change the title and the
            // size heading for the whole window.
            if (!invite.isMultiFuben) continue;
            setText("t_4_0", config::lang[TeamTexts::kDungeonSize]);
            setText("title", config::lang[TeamTexts::kDungeonInvitations]);
        }
    }
    // Keys unique across windows: an applications and an invitations window may be open together.
    static int lastKey = 0;
    // Keys start at 1, so none equals the default 0 of a row that was never numbered.
    for (InfoRow& row : rows) row.key = ++lastKey;

    if (_rows) _rows->cleanItems();
    _rows = util::Tools::listViewOptimize<InfoItem>(get<engine::ListView>("listView"), kRowLimit);
    auto& hint = _rows->setEmptyHint(node("Text_1"));
    for (const char* head : {"t_1", "t_2", "t_3", "t_4"}) hint.hideWhileEmpty(node(head));
    _rows->initItems(std::move(rows));
}

void TaPlistView::deletItem(int key) {
    // The answered row, found by its own key: one inviter may have sent an ordinary and a dungeon invitation.
    const auto& rows = _rows->getData();
    const auto answered = std::ranges::find(rows, key, &InfoRow::key);
    // The event reaches both windows, and the one without this key ignores it.
    if (answered == rows.end()) return;
    if (rows.size() == 1) return close();
    // The list counts from 1: with keys 7, 8 and 9, answering 8 deletes item 2.
    _rows->deleteItem(static_cast<int>(answered - rows.begin()) + 1);
}

void TaPlistView::closeViewByTeamNum() {
    const size_t members = TeamCtrl::instance->getTeamData().members.size();
    // Applications end when the team is full, invitations as soon as the player has a team: one
    // member closes only the latter.
    if (_param == kApplications ? members >= TeamModel::kMaxMembers : members > 0) close();
}

}  // namespace game
