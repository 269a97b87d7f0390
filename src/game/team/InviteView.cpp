/*
 * Lists the players of the chosen tab and gives each an invite button through InfoItem. Choosing a
 * tab sends a request where the tab has one and draws the data already held. The reply arrives as
 * an event and runs updateList again, which reads whichever tab is current by then. The window's
 * bool parameter, true for the dungeon's team, changes the source asked for nearby players,
 * filters the rows and marks them for the dungeon's invitation.
 */
#include "game/team/InviteView.h"

#include "game/common/PlayerActions.h"
#include "game/friend/FriendCtrl.h"
#include "game/friend/FriendEvent.h"
#include "game/multiFuben/MultiFubenCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/team/TeamCtrl.h"
#include "game/team/TeamEvent.h"
#include "util/tools/Levels.h"

namespace game {
namespace {

constexpr std::pair<const char*, InviteView::Tab> kTabs[] = {
    {"Button_5_0", InviteView::Friends}, {"Button_5", InviteView::Guild}, {"Button_5_1", InviteView::Nearby}};

}  // namespace

void InviteView::init() {
    _uiPath = "src/data/ui/team/InviteViewUI";
    on("btnCloseOnClick", &InviteView::close);
    on("btnOneClick", [this] { selectTab(Friends); });
    on("btnTwoClick", [this] { selectTab(Guild); });
    on("btnThreeClick", [this] { selectTab(Nearby); });
    ignore("blockTouch");
}

void InviteView::openViewCallBack() {
    listen(FriendEvent::GET_RELATION_RETURN, &InviteView::updateList);
    listen(TeamEvent::NEAR_PLAYER_RETURN, &InviteView::updateList);
    listen(TeamEvent::TEAM_INFO_UPDATE, &InviteView::closeViewByTeamNum);
    // The list must exist before selectTab below, which fills it at once through updateList.
    _rows = util::Tools::listViewOptimize<InfoItem>(get<engine::ListView>("listView"), kRowLimit);
    auto& hint = _rows->setEmptyHint(node("Text_1"));
    for (const char* head : {"t_1", "t_2", "t_3", "t_4"}) hint.hideWhileEmpty(node(head));
    selectTab(Friends);
}

void InviteView::selectTab(Tab tab) {
    _tab = tab;
    for (const auto& [name, its] : kTabs) {
        // Qualified because this class's own selectTab hides the inherited one that takes a widget
        // name.
        if (its == tab) LayoutOwner::selectTab(name);
    }
    getListInfo();
}

// The guild tab sends nothing and only redraws. The nearby tab asks exactly one source, or none
// when the dungeon's controller is absent.
void InviteView::getListInfo() {
    if (_tab == Friends) FriendCtrl::instance->sendGetRelation();
    if (_tab == Nearby && _param && MultiFubenCtrl::instance) MultiFubenCtrl::instance->getNearPlayer();
    if (_tab == Nearby && !_param) TeamCtrl::instance->sendGetNearPInfo();
    updateList();
}

std::vector<InfoRow> InviteView::candidates() const {
    std::vector<InfoRow> rows;
    const auto add = [&](Int64 rid, const std::string& name, int lev, int64_t fc) {
        rows.push_back(InfoRow::candidate(rid, name, lev, fc, _param));
    };
    switch (_tab) {
        case Friends:
            for (const RelationRecord* other : FriendCtrl::instance->getOnlineFriends())
                add(other->rid, other->name, other->lev, other->fc);
            break;
        case Guild:
            for (const CirclePlayer& other : playersOf(PlayerCircle::OnlineGuildMates))
                add(other.rid, other.name, other.lev, other.fc);
            break;
        case Nearby:
            for (const proto::NearPlayer& other : TeamCtrl::instance->getNearPlayer())
                add(other.rid, other.name, other.lev, other.fc);
            break;
    }
    if (!_param) return rows;
    // The dungeon's team takes players of the player's own level step only.
    const int64_t step = util::Tools::convertStep(MainRoleVo::instance->role_lev);
    // Compares steps, not raw levels, so players of different levels stay listed as long as both
    // convert to the same step.
    std::erase_if(rows, [step](const InfoRow& row) { return util::Tools::convertStep(row.lev) != step; });
    return rows;
}

void InviteView::updateList() {
    _rows->initItems(candidates());
}

// Runs on each team update and closes the window once no slot is left to invite into.
void InviteView::closeViewByTeamNum() {
    if (TeamCtrl::instance->getTeamData().members.size() >= TeamModel::kMaxMembers) close();
}

}  // namespace game
