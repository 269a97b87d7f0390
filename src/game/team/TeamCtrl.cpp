/*
 * Connects the team windows with the server: requests go out from here, and replies are stored in
 * the model before an event tells the windows to read it again. That order matters, because the
 * listeners fetch their data from the model rather than from the event. Quick join spans two
 * steps, marked by _isQuickAddClick: it asks for the nearby teams and finishes when their list
 * arrives. The module also registers the invite action offered on other players.
 */
#include "game/team/TeamCtrl.h"

#include "game/base/Notices.h"
#include "game/common/PlayerActions.h"
#include "game/funcOpen/FuncOpenCtrl.h"
#include "game/login/LoginEvent.h"
#include "game/multiFuben/MultiFubenEvent.h"
#include "game/team/InviteView.h"
#include "game/team/MyTeamView.h"
#include "game/team/TaPlistView.h"
#include "game/team/TeamEvent.h"
#include "game/team/TeamTexts.h"

namespace game {
namespace {

const sys::ModuleRegistration<TeamCtrl> kModule("team");
const PlayerActionRegistration kInviteToTeam(PlayerAction::InviteToTeam, [](Int64 rid) {
    TeamCtrl& teams = *TeamCtrl::instance;
    // A team_id of 0 means no team yet, so the request to create one is sent ahead of the
    // invitation.
    if (teams.getTeamData().team_id == 0) teams.sendCreatTeam();
    teams.sendInviteJoinT(rid);
});

/// The team window's unlock, a row of the jump targets' conditions.
constexpr int kConditionKind = 2;
constexpr int kTeamCondition = 2070;

}  // namespace

void TeamCtrl::init() {
    listen(LoginEvent::LoginSuccess, &TeamCtrl::sendGetBaseTInfo);
    listen(MultiFubenEvent::INVITE_TO_TEAM, [this] { showInviteView(true); });
    registerGameNetCallback(&TeamCtrl::teamBaseInfoReturn);
    registerGameNetCallback(&TeamCtrl::teamDetailInfoReturn);
    registerGameNetCallback(&TeamCtrl::nearTeamInfoReturn);
    registerGameNetCallback(&TeamCtrl::nearPlayerInfoReturn);
    // The message type is named here because the handler takes no parameter to deduce it from.
    registerGameNetCallback<proto::U15321>(&TeamCtrl::selftakeOutTReturn);
    registerGameNetCallback(&TeamCtrl::applyListReturn);
    registerGameNetCallback(&TeamCtrl::inviteInfoReturn);
    registerGameNetCallback(&TeamCtrl::inviteMultiInfoReturn);
    registerGameNetCallback<proto::U15309>(&TeamCtrl::creatTeamSuccessReturn);
    registerGameNetCallback<proto::U15311>(&TeamCtrl::resetSuccessReturn);
    registerGameNetCallback<proto::U15313>(&TeamCtrl::applyTSuccessReturn);
    registerGameNetCallback<proto::U15315>(&TeamCtrl::inviteTSuccessReturn);
    registerGameNetCallback<proto::U15317>(&TeamCtrl::giveLeaderSuccessReturn);
    registerGameNetCallback<proto::U15319>(&TeamCtrl::takeOutTReturn);
    registerGameNetCallback<proto::U15324>(&TeamCtrl::answerApplySucReturn);
    registerGameNetCallback<proto::U15327>(&TeamCtrl::answerInviteReturn);
    registerGameNetCallback<proto::U15329>(&TeamCtrl::getTeamPlayerPosReturn);
}

// Dropping both flags with the model makes the next opening fetch the settings again and forgets a
// quick join still waiting for its list.
void TeamCtrl::clean() {
    _model.clean();
    _isFristOpenMyT = false;
    _isQuickAddClick = false;
}

void TeamCtrl::showMyTeamView(int tab) {
    // While the window is locked, only the notice appears: no request is sent and no flag changes.
    if (!FuncOpenCtrl::checkCondition(kConditionKind, kTeamCondition)) {
        showNotice(TeamTexts::kLocked, NoticeChannel::SPECIAL_NOTICE);
        return;
    }
    sendGetTInfo();
    // Despite its name the flag is true once the window has been opened. The settings are
    // requested on the first opening only, the team itself on each one.
    if (!_isFristOpenMyT) {
        _isFristOpenMyT = true;
        sendGetBaseTInfo();
    }
    view<MyTeamView>().open(tab);
}

void TeamCtrl::showInviteListView() {
    addView<TaPlistView>().open(TaPlistView::kInvitations);
}

void TeamCtrl::showApplyListView() {
    addView<TaPlistView>().open(TaPlistView::kApplications);
}

void TeamCtrl::showInviteView(bool isMultiFuben) {
    addView<InviteView>().open(isMultiFuben);
}

void TeamCtrl::quickAddTeam() {
    _isQuickAddClick = true;
    sendGetNearTInfo();
}

// Changes one setting, but the message holds both, so the stored automatic acceptance is repeated,
// or 0 if none is known yet. Any nonzero autoInvite is sent as 1.
void TeamCtrl::sendResetApply(int autoInvite) {
    sendGameNetProto(proto::P15310{.auto_invite = autoInvite != 0 ? uint8_t{1} : uint8_t{0},
                                   .auto_apply = static_cast<uint32_t>(_model.getAutoSelect().first.value_or(0))});
}

void TeamCtrl::sendResetBase(bool autoInvite, bool autoApply) {
    sendGameNetProto(
        proto::P15310{.auto_invite = autoInvite ? uint8_t{1} : uint8_t{0}, .auto_apply = autoApply ? 1u : 0u});
}

void TeamCtrl::teamDetailInfoReturn(const proto::U15303& team) {
    _model.updateTeamInfo(team);
    sys::fire(TeamEvent::TEAM_INFO_UPDATE);
}

void TeamCtrl::teamBaseInfoReturn(const proto::U15301& settings) {
    _model.setAutoSelect(settings.auto_invite, settings.auto_apply);
}

void TeamCtrl::nearPlayerInfoReturn(const proto::U15307& near) {
    _model.setNearPlayer(near);
    sys::fire(TeamEvent::NEAR_PLAYER_RETURN, near);
}

void TeamCtrl::selftakeOutTReturn() {
    _model.getApplyList();  // out of the team, so nobody applies to it any more
}

void TeamCtrl::applyListReturn(const proto::U15322& apply) {
    _model.addApplyList(apply);
}

void TeamCtrl::inviteInfoReturn(const proto::U15325& invite) {
    _model.addInviteList(TeamInvite::of(invite));
}

void TeamCtrl::inviteMultiInfoReturn(const proto::U21012& invite) {
    _model.addInviteList(TeamInvite::of(invite));
}

void TeamCtrl::nearTeamInfoReturn(const proto::U15305& near) {
    _model.updateNearT(near);
    // Runs after updateNearT, because the choice is made from the list just received.
    if (_isQuickAddClick) selectNearTQuickAdd();
    sys::fire(TeamEvent::NEAR_TEAM_INFO);
}

void TeamCtrl::selectNearTQuickAdd() {
    // Cleared before acting, so that a later list, such as one requested by the nearby tab, only
    // refreshes the window and joins nothing.
    _isQuickAddClick = false;
    const auto open = _model.getAutoAddNearT();
    // With no suitable team nearby, quick join creates one instead; otherwise it applies to the
    // first candidate only.
    if (open.empty()) return sendCreatTeam();
    sendApplyJoinT(open.front()->team_id);
}

}  // namespace game
