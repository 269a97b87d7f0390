/*
 * Shows the player's team and the teams nearby, redrawn from TeamCtrl's model whenever a team
 * event arrives. updateTeamInfo compares the new team with its previous copy and rebuilds the
 * layout only when something structural changed, while check boxes, bonus lines and slot images
 * are refreshed each time. Two buttons serve double duty: _isShowTeamLayer, set by the last
 * layout, decides both their titles and what their clicks send. Nearby teams are requested when
 * their page is shown and drawn when the answer's event comes.
 */
#include "game/team/MyTeamView.h"

#include "data/cfg/Lang.h"
#include "engine/io/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Text.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/team/TeamCtrl.h"
#include "game/team/TeamEvent.h"
#include "game/team/TeamPlayerItem.h"
#include "game/team/TeamTexts.h"
#include "util/tools/Ids.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

constexpr engine::Color ACTIVE_COLOR = engine::Color::rgb(0x72df42);
constexpr engine::Color NOT_ACTIVE_COLOR = engine::Color::rgb(0x7f7f7f);
constexpr size_t kTwo = 2;

}  // namespace

void MyTeamView::init() {
    _uiPath = "src/data/ui/team/MyTeamViewUI";
    on("btnCloseOnClick", &MyTeamView::close);
    on("myTBtnClick", &MyTeamView::showMyTeamPage);
    on("nearTBtnClick", &MyTeamView::showNearTeamPage);
    on("btnClickCreatT", &MyTeamView::btnClickCreatT);
    on("btnClickQuickJoin", &MyTeamView::btnClickQuickJoin);
    on("autoCheckBoxClick", [this](engine::Widget&, engine::WidgetEvent) { autoCheckBoxClick(); });
    on("hideWingsCheckBoxClick", [this](engine::Widget&, engine::WidgetEvent) { hideWingsCheckBoxClick(); });
    ignore("blockTouch");
}

void MyTeamView::openViewCallBack() {
    setVisible("nearTLayer", false);
    setVisible("teamLayer", false);
    _nearTlist = util::Tools::listViewOptimize<InfoItem>(get<engine::ListView>("nearTListView"), kNearRowLimit);
    auto& hint = _nearTlist->setEmptyHint(node("t_6"));
    for (const char* head : {"t_1", "t_2", "t_3", "t_4", "t_5"}) hint.hideWhileEmpty(node(head));
    // Called by hand, because applications may have arrived before this window began to listen.
    updateApplyBtnPop(TeamCtrl::instance->getModule().applyCount());
    listen(TeamEvent::TEAM_INFO_UPDATE, &MyTeamView::updateTeamInfo);
    listen(TeamEvent::NEAR_TEAM_INFO, &MyTeamView::updateNearT);
    listen(TeamEvent::SHOW_APPLY_POP, &MyTeamView::updateApplyBtnPop);
    updateTeamInfo();
    // Marking the tab and showing its page are separate steps, so opening on the nearby teams
    // needs both.
    if (_param == TeamCtrl::kNearTeamsTab) {
        selectTab("Button_5");
        showNearTeamPage();
    }
}

// With _isInit false, the next opening is certain to lay out again and to create its member items
// anew.
void MyTeamView::closeViewCallBack() {
    _isInit = false;
    _isShowTeamLayer = false;
}

void MyTeamView::updateTeamInfo() {
    const TeamModel& model = TeamCtrl::instance->getModule();
    const Int64 self = MainRoleVo::instance->id;
    // Must run before _teamData is overwritten, as it reads the previous leader from it. _hasRead
    // keeps the empty initial data from being taken for an earlier team.
    if (_hasRead) _isOldLeader = util::Tools::compareId(_teamData.leader_id, self);
    _teamData = model.getTeamData();
    _hasRead = true;
    _isLeader = model.isLeader(self);
    const bool hasMembers = !_teamData.members.empty();
    // Lays out again when the player has just become leader, when a team appears or vanishes, or
    // while no member items exist. For example, a team growing from two to three under the same
    // leader keeps its layout. Without a team _isInit stays false, so each update passes here.
    const bool relayout = (_isLeader && !_isOldLeader) || hasMembers != _isShowTeamLayer || !_isInit;
    if (relayout) showTeamDetialView(hasMembers);

    // The first setting is the automatic acceptance; until the server's settings arrive it counts
    // as off.
    get<engine::CheckBox>("autoAdd").setSelected(model.getAutoSelect().first.value_or(0) == 1);
    get<engine::CheckBox>("hideWings").setSelected(!wingsShown());
    showBuffLines(_teamData.members.size());
    const engine::Node& slots = node("teamLayer");
    for (size_t slot = 1; slot <= TeamModel::kMaxMembers; ++slot) {
        // With two members, Image_1 and Image_2 show and Image_3 is hidden.
        if (engine::Node* lit = slots.findChild(fmt::format("Image_{}", slot)))
            lit->setVisible(slot <= _teamData.members.size());
    }
}

void MyTeamView::showTeamDetialView(bool isTeamPage) {
    setVisible("teamLayer", isTeamPage);
    setVisible("Text_3", !isTeamPage);
    engine::Button& create = button("creatTeamBtn");
    if (isTeamPage) {
        // The member items are created once per opening; later layouts reuse them.
        if (!_isInit) {
            _isInit = true;
            engine::Node& area = node("slots");
            for (int slot = 1; slot <= TeamModel::kMaxMembers; ++slot) {
                TeamPlayerItem& member = addTemplate<TeamPlayerItem>(area, slot);
                // Slots count from 1, so the three items stand at x 0, 313 and 626.
                member.root().setPosition({static_cast<float>(slot - 1) * kSlotSpacing, 0});
            }
        }
        create.setVisible(_isLeader);
        create.setTitleText(config::lang[TeamTexts::kApplications]);
        button("quickAddBtn").setTitleText(config::lang[TeamTexts::kLeave]);
    } else {
        create.setVisible(true);
        create.setTitleText(config::lang[TeamTexts::kCreate]);
        button("quickAddBtn").setTitleText(config::lang[TeamTexts::kQuickJoin]);
    }
    _isShowTeamLayer = isTeamPage;
}

// The two bonuses do not add up: two members light only the first line, three only the second, and
// one member neither.
void MyTeamView::showBuffLines(size_t members) {
    const auto line = [&](const char* name, int textId, bool active) {
        engine::Text& label = text(name);
        label.setString(active ? config::lang[textId] + config::lang[TeamTexts::kActive] : config::lang[textId]);
        label.setTextColor(active ? ACTIVE_COLOR : NOT_ACTIVE_COLOR);
    };
    line("Text_1", TeamTexts::kTwoMembers, members == kTwo);
    line("Text_2", TeamTexts::kThreeMembers, members >= TeamModel::kMaxMembers);
}

void MyTeamView::updateApplyBtnPop(int count) {
    // Without a team the same button creates one, so it gets no count of applications.
    if (TeamCtrl::instance->getTeamData().members.empty()) return;
    // The old mark is dealt with first, so a count of zero adds no new one.
    util::Tools::addRedPoint(node("creatTeamBtn"), false);
    if (count > 0) util::Tools::addRedPoint(node("creatTeamBtn"), count);
}

void MyTeamView::updateNearT() {
    std::vector<InfoRow> rows;
    for (const proto::NearTeam& team : TeamCtrl::instance->getModule().getNearT()) rows.push_back(InfoRow::of(team));
    _nearTlist->initItems(std::move(rows));
}

void MyTeamView::showMyTeamPage() {
    setVisible("myTLayer", true);
    setVisible("nearTLayer", false);
}

// Asks for the teams on each showing; updateNearT fills the list once NEAR_TEAM_INFO is fired.
void MyTeamView::showNearTeamPage() {
    setVisible("myTLayer", false);
    setVisible("nearTLayer", true);
    TeamCtrl::instance->sendGetNearTInfo();
}

void MyTeamView::btnClickCreatT() {
    if (_isShowTeamLayer) return TeamCtrl::instance->showApplyListView();
    TeamCtrl::instance->sendCreatTeam();
}

void MyTeamView::btnClickQuickJoin() {
    // Leaving asks nothing.
    if (_isShowTeamLayer) return TeamCtrl::instance->sendExitT();
    TeamCtrl::instance->quickAddTeam();
}

void MyTeamView::autoCheckBoxClick() {
    const TeamModel& model = TeamCtrl::instance->getModule();
    // One message carries both settings, so the stored value of the other one is sent along;
    // otherwise this click would reset it.
    TeamCtrl::instance->sendResetBase(model.getAutoSelect().second.value_or(0) != 0,
                                      get<engine::CheckBox>("autoAdd").isSelected());
}

void MyTeamView::hideWingsCheckBoxClick() {
    engine::UserDefault::instance->setBoolForKey(kShowWingsKey, wingsShown());
    sys::fire(TeamEvent::SET_WINGS_SHOW);
}

}  // namespace game
